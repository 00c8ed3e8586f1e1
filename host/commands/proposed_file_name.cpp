#include "host/commands/proposed_file_name.h"

#include <algorithm>

#include "host/export/foundry/foundry_actor.h"

namespace mg::host {

namespace {

constexpr char kReplacement = '_';

bool stays_in_a_file_name(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte != 0x7F && c != '/' && c != '\\';
}

// One dot and then a name without another dot: what is left of "<name>.json" when the name is
// empty.
bool is_only_an_extension(std::string_view name) {
  return name.size() > 1 && name.front() == '.' && name.find('.', 1) == std::string_view::npos;
}

}  // namespace

std::string proposed_file_name(std::string_view name) {
  const bool unnamed = name.empty() || is_only_an_extension(name);
  std::string plain(unnamed ? kUnnamedCharacter : std::string_view());
  // The dot after the unnamed character's name is no longer a leading one.
  const std::size_t leading_dots = unnamed ? 0 : std::min(name.find_first_not_of('.'), name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    plain += i >= leading_dots && stays_in_a_file_name(name[i]) ? name[i] : kReplacement;
  }
  return plain;
}

}  // namespace mg::host
