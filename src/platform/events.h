#pragma once
#include <cstdint>
#include <string>

namespace velmora::platform {

class Window;

enum class EventKind {
  Created,           // window created, raised while it is loaded
  CloseRequested,    // the user asks to close the window; a non-zero result refuses
  TrayEvent,         // arg1: the kind of mouse action
  Clicked,           // button
  MenuItemSelected,  // source: the item's caption
  TextChanged,       // edit box
  KeyPressed,        // arg1: key code, arg2: shift state
  ItemSelected,      // list box; the list's selectedIndex() tells which
  LinkClicked,       // hypertext box; text: the link's event name
  Navigate,          // browser: its address holds the new address
  PageLoaded,        // browser
  TimerElapsed,      // timer
};

// The key code (the Windows virtual-key code, VK_RETURN) of Enter in a KeyPressed event.
inline constexpr std::int32_t kEnterKeyCode = 13;

struct Event {
  EventKind kind = EventKind::Created;
  std::string source;  // the control's name, the menu item's caption, or the window's name
  std::int32_t arg1 = 0;
  std::int32_t arg2 = 0;
  std::string text;
};

// The system's side of a window: every event of the window and its controls arrives here, on the
// UI thread.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual int onEvent(Window& window, const Event& event) = 0;
};

}  // namespace velmora::platform
