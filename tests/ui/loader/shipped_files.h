#pragma once
// The shipped game-data files, for answering scripted fetches.

#include <fstream>
#include <iterator>
#include <string>

namespace mg::ui {

inline std::string shipped_file(const std::string& url) {
  const std::string name = url.substr(url.rfind('/') + 1);
  std::ifstream in(std::string(MG_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace mg::ui
