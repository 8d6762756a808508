#include "ui/control_binding.h"

namespace velmora::ui {

void BindMainWindowControls(app::World& world, platform::Window& window) {
  app::MainWindowControls& main = world.main;
  main.window = &window;
  main.browser1 = window.get<platform::Browser>("超文本浏览框1");
  main.tabs1 = window.get<platform::TabControl>("高级选择夹1");
  main.button1 = window.get<platform::Button>("按钮1");
  main.button2 = window.get<platform::Button>("按钮2");
  main.button3 = window.get<platform::Button>("按钮3");
  main.button4 = window.get<platform::Button>("按钮4");
  main.progress1 = window.get<platform::ProgressBar>("进度条1");
  main.balloon1 = window.get<platform::BalloonTip>("气球提示框1");
  main.hyperText1 = window.get<platform::HyperTextBox>("简单超文本框1");
  main.list1 = window.get<platform::ListBox>("列表框1");
  main.list2 = window.get<platform::ListBox>("列表框2");
  main.label1 = window.get<platform::Label>("标签1");
  main.label2 = window.get<platform::Label>("标签2");
  main.label3 = window.get<platform::Label>("标签3");
  main.edit1 = window.get<platform::EditBox>("编辑框1");
  main.edit2 = window.get<platform::EditBox>("编辑框2");
  main.combo1 = window.get<platform::ComboBox>("组合框1");
  main.menu = window.menu("操作");
}

void BindSplashWindowControls(app::World& world, platform::Window& window) {
  app::SplashWindowControls& splash = world.splash;
  splash.window = &window;
  splash.transparentLabel1 = window.get<platform::Label>("透明标签1");
  splash.timer1 = window.get<platform::Timer>("时钟1");
  splash.timer2 = window.get<platform::Timer>("时钟2");
}

}  // namespace velmora::ui
