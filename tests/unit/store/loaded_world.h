#pragma once
// A world with both windows loaded from their forms on the in-memory platform and their controls
// bound, and a documentation text of the test's own; nothing of the start-up runs.
#include <string>
#include <vector>

#include "fake/fake_platform.h"
#include "store/index_walk.h"
#include "store/page_marks.h"
#include "ui/control_binding.h"
#include "ui/forms.h"
#include "world/world.h"

namespace velmora::testing {

class SilentSink final : public platform::EventSink {
 public:
  int onEvent(platform::Window&, const platform::Event&) override { return 0; }
};

struct Page {
  std::string name;
  std::string html;
};

// Pages laid out as the documentation holds them: name, head marker, HTML, separator.
inline std::string DocumentationOf(const std::vector<Page>& pages) {
  std::string text;
  for (const Page& page : pages) {
    text += page.name + std::string(store::kPageHeadMarker) + page.html +
            std::string(store::kPageSeparator);
  }
  return text;
}

// What the program carries for these pages: the documentation sealed as the build seals it, and
// the cache constants that its first-run scan gives. The data points into `block`, which keeps
// the sealed bytes.
inline app::EmbeddedData SealedData(const std::vector<Page>& pages, std::string& block) {
  fake::FakeCipher cipher;
  const std::string text = DocumentationOf(pages);
  block = cipher.encrypt(text, "doc", 2);
  const store::IndexScan scan = store::ScanIndexText(text);
  app::EmbeddedData data;
  data.documentationBlock = block;
  data.documentationBlockLength = block.size();
  data.documentationPassword = "doc";
  data.indexCachePassword = "index";
  data.indexCacheSize = cipher.encrypt(scan.cacheText, "index", 1).size();
  data.indexCacheCount = scan.listed;
  data.angleArcPicture = "GIF87a";
  return data;
}

struct LoadedWorld {
  explicit LoadedWorld(app::EmbeddedData data = {}) : world(fake.platform, std::move(data)) {
    platform::Window& main =
        fake.toolkit.loadWindow(ui::MainWindowSpec(), sink, platform::LoadMode::StartWindow);
    ui::BindMainWindowControls(world, main);
    platform::Window& splash =
        fake.toolkit.loadWindow(ui::SplashWindowSpec(), sink, platform::LoadMode::Modeless);
    ui::BindSplashWindowControls(world, splash);
    world.globals.pageHistory = {"apiindex"};
    world.globals.historyPosition = 1;
  }

  template <class T>
  T& main(const std::string& name) {
    return *fake.toolkit.control<T>(ui::kMainWindowName, name);
  }
  template <class T>
  T& splash(const std::string& name) {
    return *fake.toolkit.control<T>(ui::kSplashWindowName, name);
  }
  fake::FakeBrowser& browser() { return main<fake::FakeBrowser>("超文本浏览框1"); }
  fake::FakeListBox& indexList() { return main<fake::FakeListBox>("列表框1"); }
  fake::FakeProgressBar& progress() { return main<fake::FakeProgressBar>("进度条1"); }
  fake::FakeLabel& statusLine() { return splash<fake::FakeLabel>("透明标签1"); }
  std::string tempPage() { return fake.files.content("C:\\Temp\\Tem.htm"); }

  fake::FakePlatform fake;
  SilentSink sink;
  app::World world;
};

}  // namespace velmora::testing
