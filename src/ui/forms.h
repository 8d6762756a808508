#pragma once
// The two windows as a form designer would store them.
#include "platform/forms.h"

namespace velmora::ui {

inline constexpr const char* kMainWindowName = "MainWindow";
inline constexpr const char* kSplashWindowName = "SplashWindow";

// The start window, loaded hidden; the menu 操作 only ever pops up over the browser.
platform::WindowSpec MainWindowSpec();

// The picture and status line shown while the documentation loads.
platform::WindowSpec SplashWindowSpec();

}  // namespace velmora::ui
