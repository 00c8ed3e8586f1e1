/*
 * Fetches a URL through the page, reads the response body as text and parses that text into the
 * requested catalogue record; each of the three stages can fail, and each failure calls done with
 * an Error naming the URL, then returns.
 */
#include "src/loader/fetch_json.h"

#include <memory>
#include <utility>

#include "src/catalogue/catalogue_reader.h"

namespace mg::ui {

template <class Record>
void fetch_json(Page& page, const std::string& url, std::function<void(Result<Record>)> done) {
  // url and done are captured by value because these callbacks run after fetch_json has returned,
  // when the caller's url reference may be gone.
  page.fetch(url, [url, done = std::move(done)](Result<std::shared_ptr<Page::Response>> response) {
    if (!response) {
      done(Error{"fetch " + url + ": " + response.error()});
      return;
    }
    response.value()->text([url, done](Result<std::string> body) {
      if (!body) {
        done(Error{"parse " + url + ": " + body.error()});
        return;
      }
      Result<Record> record = read_catalogue<Record>(*body);
      if (!record) {
        done(Error{"parse " + url + ": " + record.error()});
        return;
      }
      done(std::move(record));
    });
  });
}

// The template is defined only in this file, so these five are the only Record types that link.
template void fetch_json(Page&, const std::string&, std::function<void(Result<PriorityTableData>)>);
template void fetch_json(Page&, const std::string&, std::function<void(Result<MetatypeListData>)>);
template void fetch_json(Page&, const std::string&, std::function<void(Result<SkillListData>)>);
template void fetch_json(Page&, const std::string&, std::function<void(Result<QualityListData>)>);
template void fetch_json(Page&, const std::string&, std::function<void(Result<GearListData>)>);

}  // namespace mg::ui
