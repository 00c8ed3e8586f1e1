#pragma once
// The active skills.

#include <string>
#include <vector>

namespace mg::ui {

struct SkillData {
  std::string id;  // the skill's key in the character record
  std::string name;
  std::string attribute;  // linked attribute in lower case, "magic" and "resonance" included
  std::string description;

  bool operator==(const SkillData&) const = default;
};

struct SkillListData {
  std::vector<SkillData> skills;

  bool operator==(const SkillListData&) const = default;
};

}  // namespace mg::ui
