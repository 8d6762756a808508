#pragma once
// The two commands that hand the shown page's declaration to the user: on the clipboard, ready to
// paste into the Easy Language editor, or in a text file opened in the viewer.
#include "world/world.h"

namespace velmora::ui {

inline constexpr const char* kViewerFileName = "源代码.txt";
inline constexpr const char* kViewerProgramName = "notepad.exe";
inline constexpr const char* kViewerFileHeader = "//易语言DLL区域引用如下API源代码：\r\n\r\n";

// The copy command: 按钮2's click, and the menu item 复制源代码 through OnMenuCopyDeclaration.
void CopyDeclaration(app::World& world);
void OnMenuCopyDeclaration(app::World& world);

// The view command: the menu item 查看源代码.
void ViewDeclaration(app::World& world);

}  // namespace velmora::ui
