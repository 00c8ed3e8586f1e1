#pragma once
// One stored character on the library screen: its name, metatype, archetype and last save, and
// the buttons that open, print, export and delete it, and the failure of its last action. It
// keeps no state of its own.

#include <string>

#include "framework/vnode.h"
#include "src/library/character_summary.h"
#include "src/loader/game_data_provider.h"

namespace mg::ui {

struct CharacterCardProps {
  SharedSummary summary;  // never null
  std::string error;      // the card's last failed action in plain words; empty when none
  // What print and export send; null while none is loaded. Handed down by the screen, which
  // reads it once: a context reader in every card costs a registration per card.
  SharedGameData catalogue;

  // An entry the library store kept is the same object: an unchanged card compares addresses,
  // not texts.
  bool operator==(const CharacterCardProps& other) const {
    return (summary == other.summary || *summary == *other.summary) && error == other.error &&
           catalogue == other.catalogue;
  }
};

// Placed with `memo`, so that a card renders again only when its entry changes.
VNode CharacterCard(const CharacterCardProps& props);

}  // namespace mg::ui
