#pragma once
// Numbers for the short texts a document backend names again and again (tags, attribute names
// and values): an open-addressed table of fixed room, so a lookup costs one hash and, mostly,
// one comparison, and never an allocation once the text is known.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg::ui {

class TextNumbers {
 public:
  static constexpr std::size_t kMostTexts = 4096;

  struct Numbered {
    std::uint32_t number;
    bool fresh;  // added by this lookup
  };

  TextNumbers();

  // The number of `text`, given in the order texts first came (0, 1, ...), or none once the
  // table holds kMostTexts texts and `text` is not among them.
  std::optional<Numbered> number(std::string_view text);
  std::size_t size() const { return texts_.size(); }

 private:
  struct Slot {
    std::uint32_t hash;
    std::uint32_t number;  // kEmpty when unused
  };
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  // Twice the texts it may hold: a probe stops within a few slots.
  static constexpr std::size_t kSlots = 2 * kMostTexts;

  std::vector<Slot> slots_;
  std::vector<std::string> texts_;
};

}  // namespace mg::ui
