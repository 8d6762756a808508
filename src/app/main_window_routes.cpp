#include "app/main_window_created.h"
#include "app/window_events.h"
#include "search/keyword_search.h"
#include "search/quick_filter.h"
#include "ui/browser_menu.h"
#include "ui/control_binding.h"
#include "ui/declaration_commands.h"
#include "ui/forms.h"
#include "ui/navigation.h"
#include "ui/tray_and_exit.h"

namespace velmora::ui {

std::vector<Route> MainWindowRoutes() {
  using platform::EventKind;
  return {
      {EventKind::Created, kMainWindowName, Run(app::OnMainWindowCreated)},
      {EventKind::MenuItemSelected, "复制源代码", Run(OnMenuCopyDeclaration)},
      {EventKind::MenuItemSelected, "查看源代码", Run(ViewDeclaration)},
      {EventKind::MenuItemSelected, "回到目录", Run(OnMenuBackToIndex)},
      {EventKind::MenuItemSelected, "后退", Run(OnMenuBack)},
      {EventKind::MenuItemSelected, "前进", Run(OnMenuForward)},
      {EventKind::Clicked, "按钮2", Run(CopyDeclaration)},
      {EventKind::LinkClicked, "简单超文本框1", RunWithText(OnCategoryLinkClicked)},
      {EventKind::Navigate, "超文本浏览框1", Run(OnBrowserNavigate)},
      {EventKind::PageLoaded, "超文本浏览框1", Run(InstallBrowserMenuHook)},
      {EventKind::MenuItemSelected, "隐藏", Run(OnMenuHide)},
      {EventKind::MenuItemSelected, "退出", Run(OnMenuExit)},
      {EventKind::Clicked, "按钮3", Run(OnExitButton)},
      {EventKind::Clicked, "按钮4", Run(OnHideButton)},
      {EventKind::TrayEvent, kMainWindowName,
       [](app::World& world, const platform::Event& event) {
         OnTrayEvent(world, event.arg1);
         return 0;
       }},
      {EventKind::CloseRequested, kMainWindowName, Answer(OnMainWindowClosing)},
      {EventKind::ItemSelected, "列表框1", Run(search::OnIndexItemSelected)},
      {EventKind::TextChanged, "编辑框1", Run(search::OnFilterTextChanged)},
      {EventKind::KeyPressed, "编辑框1", RunWithKey(search::FindNextInIndex)},
      {EventKind::Clicked, "按钮1", Run(search::StartSearch)},
      {EventKind::KeyPressed, "编辑框2",
       [](app::World& world, const platform::Event& event) {
         search::OnKeywordKeyPressed(world, event.arg1);
         return 0;
       }},
      {EventKind::ItemSelected, "列表框2", Run(search::OnResultItemSelected)},
  };
}

std::unique_ptr<platform::EventSink> MakeMainWindowEvents(app::World& world) {
  return std::make_unique<RoutedEvents>(world, MainWindowRoutes(), BindMainWindowControls);
}

}  // namespace velmora::ui
