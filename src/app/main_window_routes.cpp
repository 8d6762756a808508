/*
 * Builds the main window's routing table and joins it with the control binder in the event sink
 * that window loading hands to the toolkit. Most rows wrap a routine with an adapter; two use a
 * lambda to pass on a single event argument.
 */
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

namespace velmora::app {

std::vector<Route> MainWindowRoutes() {
  using platform::EventKind;
  // Sources are compared as exact strings, so a control name or caption that differs here from the
  // window's leaves its event unhandled, with result 0. No pair of kind and source occurs twice,
  // so the order of the rows has no effect.
  return {
      {EventKind::Created, ui::kMainWindowName, Run(OnMainWindowCreated)},
      {EventKind::MenuItemSelected, "复制源代码", Run(ui::OnMenuCopyDeclaration)},
      {EventKind::MenuItemSelected, "查看源代码", Run(ui::ViewDeclaration)},
      {EventKind::MenuItemSelected, "回到目录", Run(ui::OnMenuBackToIndex)},
      {EventKind::MenuItemSelected, "后退", Run(ui::OnMenuBack)},
      {EventKind::MenuItemSelected, "前进", Run(ui::OnMenuForward)},
      {EventKind::Clicked, "按钮2", Run(ui::CopyDeclaration)},
      {EventKind::LinkClicked, "简单超文本框1", RunWithText(ui::OnCategoryLinkClicked)},
      {EventKind::Navigate, "超文本浏览框1", Run(ui::OnBrowserNavigate)},
      {EventKind::PageLoaded, "超文本浏览框1", Run(ui::InstallBrowserMenuHook)},
      {EventKind::MenuItemSelected, "隐藏", Run(ui::OnMenuHide)},
      {EventKind::MenuItemSelected, "退出", Run(ui::OnMenuExit)},
      {EventKind::Clicked, "按钮3", Run(ui::OnExitButton)},
      {EventKind::Clicked, "按钮4", Run(ui::OnHideButton)},
      {EventKind::TrayEvent, ui::kMainWindowName,
       [](World& world, const platform::Event& event) {
         // RunWithKey would pass both values; this routine takes arg1 alone.
         ui::OnTrayEvent(world, event.arg1);
         return 0;
       }},
      {EventKind::CloseRequested, ui::kMainWindowName, Answer(ui::OnMainWindowClosing)},
      {EventKind::ItemSelected, "列表框1", Run(search::OnIndexItemSelected)},
      {EventKind::TextChanged, "编辑框1", Run(search::OnFilterTextChanged)},
      {EventKind::KeyPressed, "编辑框1", RunWithKey(search::FindNextInIndex)},
      {EventKind::Clicked, "按钮1", Run(search::StartSearch)},
      {EventKind::KeyPressed, "编辑框2",
       [](World& world, const platform::Event& event) {
         // Unlike the key route of 编辑框1, this one drops arg2.
         search::OnKeywordKeyPressed(world, event.arg1);
         return 0;
       }},
      {EventKind::ItemSelected, "列表框2", Run(search::OnResultItemSelected)},
  };
}

std::unique_ptr<platform::EventSink> MakeMainWindowEvents(World& world) {
  // The sink holds a reference to the world, so the world must outlive it.
  return std::make_unique<RoutedEvents>(world, MainWindowRoutes(), ui::BindMainWindowControls);
}

}  // namespace velmora::app
