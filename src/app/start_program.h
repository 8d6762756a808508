#pragma once
#include "world/world.h"

namespace velmora::app {

// The program: MainWindow loaded as the start window, the message loop, then the end. The
// release of the globals is registered to run once, however the program ends.
[[noreturn]] void StartProgram(World& world);

}  // namespace velmora::app
