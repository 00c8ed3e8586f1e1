#pragma once
// The whole read-only catalogue, one record per data file.

#include "src/data/types/gear.h"
#include "src/data/types/metatypes.h"
#include "src/data/types/priority_table.h"
#include "src/data/types/qualities.h"
#include "src/data/types/skills.h"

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
