#pragma once
// Both windows loaded from their forms on the in-memory platform, an index of the test's own names,
// and handles on the controls that the filter and the searches use. Workers start on real threads
// unless the test holds them, to run one later on a thread of its choosing.
#include <functional>
#include <string>
#include <vector>

#include "unit/store/loaded_world.h"

namespace velmora::search::testing {

using velmora::testing::DocumentationOf;
using velmora::testing::Page;
using Names = std::vector<std::string>;

// Real threads through the fake, or, while `hold` is set, routines kept until runHeld().
class HoldingThreads final : public platform::Threads {
 public:
  explicit HoldingThreads(fake::FakeThreads& real) : real_(real) {}
  bool startThread(std::function<void()> routine) override {
    ++started;
    if (hold) {
      held_.push_back(std::move(routine));
      return true;
    }
    return real_.startThread(std::move(routine));
  }
  void joinAll() override { real_.joinAll(); }
  // Runs the routines held so far, oldest first, on the calling thread.
  void runHeld() {
    std::vector<std::function<void()>> routines;
    routines.swap(held_);
    for (auto& routine : routines) routine();
  }
  int heldCount() const { return static_cast<int>(held_.size()); }

  bool hold = false;
  int started = 0;

 private:
  fake::FakeThreads& real_;
  std::vector<std::function<void()>> held_;
};

struct SearchWorld {
  SearchWorld() {
    platform::Window& mainWindow =
        fake.toolkit.loadWindow(ui::MainWindowSpec(), sink, platform::LoadMode::StartWindow);
    ui::BindMainWindowControls(world, mainWindow);
    platform::Window& splash =
        fake.toolkit.loadWindow(ui::SplashWindowSpec(), sink, platform::LoadMode::Modeless);
    ui::BindSplashWindowControls(world, splash);
    world.globals.pageHistory = {"apiindex"};
    world.globals.historyPosition = 1;
  }
  // No worker may outlive the world it reads.
  ~SearchWorld() { fake.threads.joinAll(); }

  // The index lists `names`; the documentation holds `pages`.
  void load(const Names& names, const std::vector<Page>& pages = {}) {
    for (const std::string& name : names) indexList().addItem(name);
    world.globals.documentationText = DocumentationOf(pages);
  }
  // The index lists the pages' names in their order.
  void loadPages(const std::vector<Page>& pages) {
    Names names;
    for (const Page& page : pages) names.push_back(page.name);
    load(names, pages);
  }

  template <class T>
  T& main(const std::string& name) {
    return *fake.toolkit.control<T>(ui::kMainWindowName, name);
  }
  fake::FakeListBox& indexList() { return main<fake::FakeListBox>("列表框1"); }
  fake::FakeListBox& resultList() { return main<fake::FakeListBox>("列表框2"); }
  fake::FakeProgressBar& progress() { return main<fake::FakeProgressBar>("进度条1"); }
  fake::FakeEditBox& filterEdit() { return main<fake::FakeEditBox>("编辑框1"); }
  fake::FakeEditBox& keywordEdit() { return main<fake::FakeEditBox>("编辑框2"); }
  fake::FakeButton& searchButton() { return main<fake::FakeButton>("按钮1"); }
  fake::FakeComboBox& modeCombo() { return main<fake::FakeComboBox>("组合框1"); }
  fake::FakeBalloonTip& balloon() { return main<fake::FakeBalloonTip>("气球提示框1"); }
  std::string tempPage() { return fake.files.content("C:\\Temp\\Tem.htm"); }

  Names selected() {
    Names names;
    for (int i = 0; i < indexList().count(); ++i) {
      if (indexList().isSelected(i)) names.push_back(indexList().itemText(i));
    }
    return names;
  }
  // The texts of every balloon shown so far.
  Names reports() {
    Names texts;
    for (const fake::BalloonPopup& popup : balloon().popups()) texts.push_back(popup.text);
    return texts;
  }

  fake::FakePlatform fake;
  HoldingThreads threads{fake.threads};
  platform::Platform worldPlatform{fake.toolkit, fake.win32,     fake.files,   fake.folders,
                                   fake.cipher,  fake.clipboard, fake.starter, threads};
  velmora::testing::SilentSink sink;
  app::World world{worldPlatform, {}};
};

// The report that lists `newestFirst` as a report list shows them, after `lead` when given.
inline std::string ReportOf(const Names& newestFirst, bool more = false,
                            const std::string& lead = "") {
  std::string text = "搜寻结果\r\n\r\n" + lead;
  for (const std::string& name : newestFirst) text += name + "\r\n";
  if (more) text += "\r\n…………";
  return text;
}

}  // namespace velmora::search::testing
