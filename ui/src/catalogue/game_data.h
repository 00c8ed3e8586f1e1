#pragma once
// The whole read-only catalogue, one record per data file.

#include "src/catalogue/gear.h"
#include "src/catalogue/metatypes.h"
#include "src/catalogue/priority_table.h"
#include "src/catalogue/qualities.h"
#include "src/catalogue/skills.h"

namespace mg::ui {

struct GameData {
  PriorityTableData priorities;
  MetatypeListData metatypes;
  SkillListData skills;
  QualityListData qualities;
  GearListData gear;

  bool operator==(const GameData&) const = default;
};

}  // namespace mg::ui
