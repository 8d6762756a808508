#pragma once
#include <cstdint>

class QKeyEvent;

namespace velmora::qt {

// The Windows virtual-key code of a key press, 0 when it has none.
std::int32_t virtualKeyCode(const QKeyEvent& event);
// The shift state as the system's key events give it: 1 Shift, 2 Ctrl, 4 Alt.
std::int32_t shiftState(const QKeyEvent& event);

}  // namespace velmora::qt
