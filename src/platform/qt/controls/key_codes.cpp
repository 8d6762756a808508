/*
 * Translates Qt key events into the numbers a KeyPressed event carries: the key code for arg1 and
 * the shift state for arg2. Both functions depend on nothing but the event passed in.
 */
#include "platform/qt/controls/key_codes.h"

#include <QKeyEvent>

#include "platform/events.h"

namespace velmora::qt {

std::int32_t virtualKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  // Qt reports a letter key as its capital whatever the Shift state, so both a and A give 65.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return key;  // the same codes as the ASCII capitals and digits
  }
  // The function keys are consecutive in both numberings: F1 gives 0x70 and F5 gives 0x74.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  switch (key) {
    // Qt tells the main Enter key from the keypad's; both become the one code the system compares
    // with.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return platform::kEnterKeyCode;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    default:
      return 0;
  }
}

// The bits add up, so Ctrl with Shift gives 3 and no modifier gives 0.
std::int32_t shiftState(const QKeyEvent& event) {
  std::int32_t state = 0;
  if (event.modifiers() & Qt::ShiftModifier) state |= 1;
  if (event.modifiers() & Qt::ControlModifier) state |= 2;
  if (event.modifiers() & Qt::AltModifier) state |= 4;
  return state;
}

}  // namespace velmora::qt
