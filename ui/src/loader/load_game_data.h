#pragma once
// Loads the whole catalogue: the five files are requested at once, and the answer waits for all
// of them to settle.

#include <functional>

#include "common/result.h"
#include "framework/page.h"
#include "src/catalogue/game_data.h"

namespace mg::ui {

inline constexpr const char* kPrioritiesUrl = "/assets/data/priorities.json";
inline constexpr const char* kMetatypesUrl = "/assets/data/metatypes.json";
inline constexpr const char* kSkillsUrl = "/assets/data/skills.json";
inline constexpr const char* kQualitiesUrl = "/assets/data/qualities.json";
inline constexpr const char* kGearUrl = "/assets/data/gear.json";

// Answers the catalogue, or the error of the first failing file in the order priorities,
// metatypes, skills, qualities, gear, whatever order the answers arrived in.
void load_game_data(Page& page, std::function<void(Result<GameData>)> done);

}  // namespace mg::ui
