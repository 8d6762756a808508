#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/events.h"
#include "platform/forms.h"
#include "platform/window.h"

namespace velmora::platform {

enum class LoadMode {
  StartWindow,  // the program's start window: closing it ends the message loop
  Modeless,     // a further window without a parent, not modal
};

// How the program ends: Failure after a message that said why it cannot go on.
enum class ExitStatus {
  Success,
  Failure,
};

// Message-box flags, with their Win32 values (MB_OK, MB_ICONSTOP, MB_ICONEXCLAMATION): an OK
// button alone, or with the stop or the exclamation icon.
inline constexpr int kMessageBoxOk = 0;
inline constexpr int kMessageBoxStopIcon = 16;
inline constexpr int kMessageBoxExclamationIcon = 48;

// What a message box answers once the user has closed it with its OK button (IDOK).
inline constexpr int kMessageBoxOkPressed = 1;

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // The routine runs exactly once when the program ends, however it ends.
  virtual void registerExitRoutine(std::function<void()> routine) = 0;

  // Builds the window from its design and raises its Created event before returning.
  virtual Window& loadWindow(const WindowSpec& design, EventSink& events, LoadMode mode) = 0;

  // Runs until the start window is closed.
  virtual int runMessageLoop() = 0;

  // Ends the program at once with that status: the exit routine runs, nothing after the call
  // does.
  [[noreturn]] virtual void endProgram(ExitStatus status) = 0;

  // Dispatches every pending window event, then returns.
  virtual void processPendingEvents() = 0;

  // Pops the menu up over the window at the mouse pointer.
  virtual void popupMenu(Menu& menu, Window& owner) = 0;

  // Installs the tray icon for the window; with neither an icon nor a tip it removes it.
  virtual void setTrayIcon(Window& owner, std::string_view icon, const std::string& tip) = 0;

  // Whether the desktop has a system tray to show the tray icon in; many Linux desktops have none.
  virtual bool systemTrayAvailable() const = 0;

  // Shows a modal message box with no title of the system's own and waits for it; `flags` is one
  // of the kMessageBox flags above.
  virtual int messageBox(const std::string& text, int flags) = 0;
};

}  // namespace velmora::platform
