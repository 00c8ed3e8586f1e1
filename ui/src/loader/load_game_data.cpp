/*
 * Requests the five catalogue files at once and gathers their answers in one PendingLoad, which
 * every fetch callback holds through a shared pointer, so it lives until the last answer. Each
 * callback stores its result in its own slot and calls settle; done is called only from the fifth
 * settle, so a file that never answers leaves done uncalled.
 */
#include "src/loader/load_game_data.h"

#include <memory>
#include <optional>
#include <utility>

#include "src/loader/fetch_json.h"

namespace mg::ui {
namespace {

// The five answers as they arrive; the last one to settle gathers them.
struct PendingLoad {
  std::optional<Result<PriorityTableData>> priorities;
  std::optional<Result<MetatypeListData>> metatypes;
  std::optional<Result<SkillListData>> skills;
  std::optional<Result<QualityListData>> qualities;
  std::optional<Result<GearListData>> gear;
  int settled = 0;
  std::function<void(Result<GameData>)> done;

  static constexpr int kFiles = 5;

  // The first four calls return here; at the fifth call every slot holds a result, so
  // dereferencing the slots below is valid.
  void settle() {
    if (++settled < kFiles) return;
    for (const std::string* error : {failure(*priorities), failure(*metatypes), failure(*skills),
                                     failure(*qualities), failure(*gear)}) {
      if (error) {
        done(Error{*error});
        return;
      }
    }
    done(GameData{std::move(*priorities).value(), std::move(*metatypes).value(),
                  std::move(*skills).value(), std::move(*qualities).value(),
                  std::move(*gear).value()});
  }

  template <class Record>
  static const std::string* failure(const Result<Record>& result) {
    return result ? nullptr : &result.error();
  }
};

template <class Record>
void fetch_into(Page& page, const char* url, const std::shared_ptr<PendingLoad>& load,
                std::optional<Result<Record>> PendingLoad::*slot) {
  fetch_json<Record>(page, url, [load, slot](Result<Record> result) {
    (*load).*slot = std::move(result);
    load->settle();
  });
}

}  // namespace

void load_game_data(Page& page, std::function<void(Result<GameData>)> done) {
  auto load = std::make_shared<PendingLoad>();
  load->done = std::move(done);
  fetch_into(page, kPrioritiesUrl, load, &PendingLoad::priorities);
  fetch_into(page, kMetatypesUrl, load, &PendingLoad::metatypes);
  fetch_into(page, kSkillsUrl, load, &PendingLoad::skills);
  fetch_into(page, kQualitiesUrl, load, &PendingLoad::qualities);
  fetch_into(page, kGearUrl, load, &PendingLoad::gear);
}

}  // namespace mg::ui
