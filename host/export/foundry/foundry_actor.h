#pragma once
// The Foundry VTT actor document of a character: a complete player actor built from any JSON
// character and catalogue, every value read with its default.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace mg::host {

// The actor's name when the character has none; also the name a save dialog proposes for a
// character whose name leaves no file name.
inline constexpr std::string_view kUnnamedCharacter = "Unknown";

// The actor with the members items, name, system and type. Never fails.
nlohmann::json build_foundry_actor(const nlohmann::json& character,
                                   const nlohmann::json& catalogue);

// base + points_spent of attributes.<name>, each an integer defaulting to 0; saturates at the
// bounds of 64 bits instead of wrapping.
std::int64_t attribute_total(const nlohmann::json& character, std::string_view name);

// The five-member attribute object of a total.
nlohmann::json foundry_attribute(std::int64_t total);

}  // namespace mg::host
