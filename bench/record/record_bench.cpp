// The rule set and the character store on a fully built character with the shipped catalogue:
// validate runs on every render of the wizard, a store operation on every edit.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "src/record/character_json.h"
#include "src/record/character_store.h"
#include "src/rules/validation.h"
#include "tests/ui/rules/shipped_catalogue.h"

namespace {

using namespace mg::ui;

const GameData& catalogue() {
  static const GameData data = [] {
    auto read = testing_fixture::shipped_catalogue(MG_DATA_DIR);
    if (!read) {
      std::fprintf(stderr, "%s\n", read.error().c_str());
      std::abort();
    }
    return std::move(*read);
  }();
  return data;
}

// Every list filled as a finished character would have it, gear and qualities from the catalogue.
CharacterState full_character() {
  CharacterState c;
  c.meta = {"Kira",
            MetatypeId::Elf,
            "Street Samurai",
            "female",
            {"Born in the Barrens", "Tall, chrome arm", "Quiet", "Owes Mona"},
            {"Violence", "Drugs", "Corporate intrigue"}};
  c.priorities = {PriorityRank::C, PriorityRank::A, PriorityRank::B,
                  PriorityRank::E, PriorityRank::D, MagicResonanceType::Mundane};
  for (CoreAttribute a : all_values<CoreAttribute>()) c.attributes[a].points_spent = 3;
  for (ActiveSkill s : all_values<ActiveSkill>()) c.skills[s].rank = 2;
  c.skills.firearms = {6, "Pistols"};
  c.skills.close_combat = {5, "Blades"};
  const auto& qualities = catalogue().qualities.qualities;
  // Seven spread over the file, so that the lookups walk it; seven also fires a finding.
  for (std::size_t i = 0; i < 7; ++i) {
    c.qualities.push_back({qualities[i * qualities.size() / 7].id, ""});
  }
  for (const GearCategory& category : catalogue().gear.categories) {
    for (const GearData& item : category.gear) {
      if (c.gear.size() < 14) c.gear.push_back({item.id, item.name, 1, item.cost, ""});
    }
  }
  c.gear.push_back({"custom_rig", "Custom Rig", 2, 400, ""});
  for (int i = 0; i < 4; ++i) c.contacts.push_back({"Contact", "Fixer", 3, 4, ""});
  for (int i = 0; i < 5; ++i) {
    c.knowledge_skills.push_back({"Lore", KnowledgeCategory::Knowledge, 3, false});
  }
  c.karma.karma_to_nuyen = 5;
  c.nuyen.total = 60000;
  return c;
}

void ValidateFullCharacter(benchmark::State& state) {
  const GameData& data = catalogue();
  const CharacterState character = full_character();
  std::size_t findings = 0;
  for (auto _ : state) {
    auto issues = validate(character, data);
    findings = issues.size();
    benchmark::DoNotOptimize(issues);
  }
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(ValidateFullCharacter);

// A change each time (raise, then lower): copy, apply, compare, notify one subscriber.
void StoreOperationOnFullCharacter(benchmark::State& state) {
  CharacterStore store;
  store.replace_character(full_character());
  int notifications = 0;
  auto subscription = store.subscribe([&] { ++notifications; });
  bool raise = true;
  for (auto _ : state) {
    if (raise) {
      store.raise_attribute(CoreAttribute::Agility);
    } else {
      store.lower_attribute(CoreAttribute::Agility);
    }
    raise = !raise;
  }
  benchmark::DoNotOptimize(notifications);
}
BENCHMARK(StoreOperationOnFullCharacter);

// An operation at its bound: the same copy and comparison, no notification.
void StoreOperationWithoutChange(benchmark::State& state) {
  CharacterStore store;
  store.replace_character(full_character());
  for (auto _ : state) store.lower_contact_loyalty(99);
}
BENCHMARK(StoreOperationWithoutChange);

void WriteAndReadFullCharacter(benchmark::State& state) {
  const CharacterState character = full_character();
  for (auto _ : state) {
    const nlohmann::json document = write_character(character);
    benchmark::DoNotOptimize(read_character(document));
  }
}
BENCHMARK(WriteAndReadFullCharacter);

}  // namespace
