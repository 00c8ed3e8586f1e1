#pragma once
// Fetches one game-data file from the page's own origin and reads it into its record.

#include <functional>
#include <string>

#include "common/result.h"
#include "framework/page.h"
#include "src/catalogue/game_data.h"

namespace mg::ui {

// Answers the record, or "fetch {url}: {error}" when the request fails, or "parse {url}: {error}"
// when the body cannot be read or does not hold the record. Any HTTP status is read as a body.
// Defined for the five file records (PriorityTableData ... GearListData).
template <class Record>
void fetch_json(Page& page, const std::string& url, std::function<void(Result<Record>)> done);

}  // namespace mg::ui
