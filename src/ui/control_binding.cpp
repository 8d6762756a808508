/*
 * Fills the world's two control structs by asking each window for its controls by type and design
 * name. The names have to match those in the form specs, where MainWindowSpec and SplashWindowSpec
 * set them. Handlers go through these pointers without a null check, so binding has to come before
 * the first handler that uses one.
 */
#include "ui/control_binding.h"

namespace velmora::ui {

void BindMainWindowControls(app::World& world, platform::Window& window) {
  app::MainWindowControls& main = world.main;
  main.window = &window;
  main.browser = window.get<platform::Browser>("超文本浏览框1");
  main.tabs = window.get<platform::TabControl>("高级选择夹1");
  main.searchButton = window.get<platform::Button>("按钮1");
  main.copyButton = window.get<platform::Button>("按钮2");
  main.exitButton = window.get<platform::Button>("按钮3");
  main.hideButton = window.get<platform::Button>("按钮4");
  main.progressBar = window.get<platform::ProgressBar>("进度条1");
  main.balloonTip = window.get<platform::BalloonTip>("气球提示框1");
  main.categoryBox = window.get<platform::HyperTextBox>("简单超文本框1");
  main.indexList = window.get<platform::ListBox>("列表框1");
  main.resultList = window.get<platform::ListBox>("列表框2");
  main.filterLabel = window.get<platform::Label>("标签1");
  main.keywordLabel = window.get<platform::Label>("标签2");
  main.modeLabel = window.get<platform::Label>("标签3");
  main.filterEdit = window.get<platform::EditBox>("编辑框1");
  main.keywordEdit = window.get<platform::EditBox>("编辑框2");
  main.modeCombo = window.get<platform::ComboBox>("组合框1");
  // OperationsMenu gives its menu a caption and no separate name, so the caption 操作 is the key
  // here.
  main.operationsMenu = window.menu("操作");
}

void BindSplashWindowControls(app::World& world, platform::Window& window) {
  app::SplashWindowControls& splash = world.splash;
  splash.window = &window;
  splash.statusLabel = window.get<platform::Label>("透明标签1");
  // 时钟1 is designed with a period of 300 and 时钟2 with 0, so swapping these two would exchange
  // loading and closing.
  splash.loadTimer = window.get<platform::Timer>("时钟1");
  splash.closeTimer = window.get<platform::Timer>("时钟2");
}

}  // namespace velmora::ui
