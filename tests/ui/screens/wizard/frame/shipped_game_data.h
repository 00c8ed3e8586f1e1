#pragma once
// The shipped catalogue, read once and shared as the page's provider shares it.

#include <gtest/gtest.h>

#include <memory>

#include "src/loader/game_data_provider.h"
#include "tests/ui/rules/shipped_catalogue.h"

namespace mg::ui::testing_fixture {

inline SharedGameData shipped_game_data() {
  static const SharedGameData data = [] {
    auto read = shipped_catalogue(MG_DATA_DIR);
    EXPECT_TRUE(read) << read.error();
    return read ? std::make_shared<const GameData>(std::move(*read)) : nullptr;
  }();
  return data;
}

}  // namespace mg::ui::testing_fixture
