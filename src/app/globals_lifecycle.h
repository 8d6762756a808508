#pragma once
#include "world/globals.h"

namespace velmora::app {

// The globals as the program starts: the page history with one empty entry, everything else
// zero or empty.
void InitGlobals(Globals& globals);

// Frees what the globals own: the page history, the documentation text, the search keyword.
// Runs once, when the program ends.
void ReleaseGlobals(Globals& globals);

}  // namespace velmora::app
