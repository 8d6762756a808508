#pragma once
// The pages the user has opened, for the back and forward commands. Entry n of the list is
// pageHistory[n - 1]; the position is 0 until the seed and within 1..size afterwards.
#include <string>

#include "world/globals.h"

namespace velmora::store {

// One empty entry, position 0.
void CreatePageHistory(app::Globals& globals);

// Entry 1 becomes "apiindex", position 1.
void SeedPageHistory(app::Globals& globals);

// Appends a copy of `name` and moves the position onto it, wherever the position stood.
void RecordPage(app::Globals& globals, const std::string& name);

// The direction words of a history step, as the menu items and the pages' own links name them.
inline constexpr const char* kStepForward = "前进";
inline constexpr const char* kStepBack = "后退";

// kStepForward steps forward, kStepBack back, both stopping at the ends; any other text stays.
// Returns the list's own entry at the resulting position, valid until the next RecordPage or
// release.
const std::string& MoveHistoryPosition(app::Globals& globals, const std::string& direction);

// Frees every non-empty entry, then the list.
void ReleasePageHistory(app::Globals& globals);

}  // namespace velmora::store
