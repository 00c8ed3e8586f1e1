// Writes the printable sheet of a character file and a catalogue file ("-" for an empty object)
// to an HTML file, for the print-engine test.
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/export/sheet/print_sheet.h"

namespace {

nlohmann::json read_json(const char* path) {
  if (std::string_view(path) == "-") return nlohmann::json::object();
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: write_print_sheet <character.json|-> <catalogue.json|-> <out.html>\n";
    return 2;
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << mg::host::sheet::build_print_sheet(read_json(argv[1]), read_json(argv[2]));
  return out.good() ? 0 : 1;
}
