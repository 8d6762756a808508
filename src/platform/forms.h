#pragma once
// Design-time description of a window and its controls: what a form designer would store. The
// toolkit builds real windows from it; the system's forms are plain data (src/ui).
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace velmora::platform {

enum class ControlKind {
  Button,
  EditBox,
  ListBox,
  ComboBox,
  Label,  // also with a background picture (the splash status line)
  ProgressBar,
  TabControl,
  Timer,
  BalloonTip,
  HyperTextBox,
  Browser,
};

struct ControlSpec {
  ControlKind kind = ControlKind::Label;
  std::string name;  // e.g. "按钮1"
  Rect place;        // inside the window, or inside the tab control for a control on a tab
  int tab = -1;      // 0-based tab of the window's tab control, -1 when directly on the window
  bool visible = true;
  std::string caption;             // button and label caption, edit box text
  std::string tag;                 // button tag
  std::vector<std::string> items;  // combo box items, tab titles
  int period = 0;                  // timer period in milliseconds, 0 stopped
  std::string html;                // hypertext box fragment
  std::string styleSheet;          // hypertext box style sheet
  std::string_view picture;        // background picture bytes (BMP, JPEG, ...)
  bool handPointer = false;
  bool multiSelect = false;  // list box: several items selectable at once
};

struct MenuItemSpec {
  std::string caption;  // empty for a separator
  bool separator = false;
};

struct MenuSpec {
  std::string caption;  // e.g. "操作"
  std::vector<MenuItemSpec> items;
  bool popupOnly = true;  // never shown in a menu bar
};

struct WindowSpec {
  std::string name;  // e.g. "MainWindow"
  Rect place;        // on the screen
  std::string title;
  bool visibleWhenLoaded = true;
  std::string_view icon;        // icon picture bytes, may be empty
  std::string_view background;  // background picture bytes, may be empty
  std::vector<ControlSpec> controls;
  std::vector<MenuSpec> menus;
};

}  // namespace velmora::platform
