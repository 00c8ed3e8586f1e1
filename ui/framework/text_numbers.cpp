#include "framework/text_numbers.h"

#include <cstring>

namespace mg::ui {

static_assert((TextNumbers::kMostTexts & (TextNumbers::kMostTexts - 1)) == 0,
              "the slots are found by masking the hash");

namespace {

// The texts are short: four bytes at a time through a multiply, then a final mix so that the
// low bits the table masks depend on every byte.
std::uint32_t hash_of(std::string_view text) {
  std::uint32_t hash = 0x811C9DC5u ^ static_cast<std::uint32_t>(text.size());
  std::size_t at = 0;
  for (; at + 4 <= text.size(); at += 4) {
    std::uint32_t word;
    std::memcpy(&word, text.data() + at, 4);
    hash = (hash ^ word) * 0x9E3779B1u;
    hash ^= hash >> 15;
  }
  for (; at < text.size(); ++at) hash = (hash ^ static_cast<unsigned char>(text[at])) * 0x01000193u;
  hash ^= hash >> 16;
  hash *= 0x85EBCA6Bu;
  hash ^= hash >> 13;
  return hash;
}

}  // namespace

TextNumbers::TextNumbers() : slots_(kSlots, Slot{0, kEmpty}) { texts_.reserve(kMostTexts); }

std::optional<TextNumbers::Numbered> TextNumbers::number(std::string_view text) {
  const std::uint32_t hash = hash_of(text);
  for (std::size_t at = hash & (kSlots - 1);; at = (at + 1) & (kSlots - 1)) {
    Slot& slot = slots_[at];
    if (slot.number == kEmpty) {
      if (texts_.size() >= kMostTexts) return std::nullopt;
      slot = {hash, static_cast<std::uint32_t>(texts_.size())};
      texts_.emplace_back(text);
      return Numbered{slot.number, true};
    }
    if (slot.hash == hash && texts_[slot.number] == text) return Numbered{slot.number, false};
  }
}

}  // namespace mg::ui
