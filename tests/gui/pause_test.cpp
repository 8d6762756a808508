// The program's pause on the real event dispatcher: handlers run while it waits.
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "gui_support.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/win32/handle_registry.h"
#include "world/pause.h"
#include "world/world.h"

namespace velmora::guitest {
namespace {

class NoCipher final : public platform::Cipher {
 public:
  platform::Bytes encrypt(std::string_view, std::string_view, int) override { return {}; }
  platform::Bytes decrypt(std::string_view, std::string_view, int) override { return {}; }
};

class PauseTest : public ::testing::Test {
 protected:
  NoCipher cipher;
  qt::QtPlatform qtPlatform{QDir::tempPath(), QDir::tempPath(), cipher};
  app::World world{qtPlatform.platform(), app::EmbeddedData{}};
  RecordingSink sink;
};

TEST_F(PauseTest, AButtonClickDuringAPauseRunsItsHandlerBeforeThePauseReturns) {
  platform::Window& window =
      qtPlatform.toolkit.loadWindow(sampleWindow(), sink, platform::LoadMode::Modeless);
  auto* button = qobject_cast<QPushButton*>(
      qt::HandleRegistry::instance().widget(window.control(gbk("按钮1"))->handle()));
  ASSERT_NE(button, nullptr);
  int clicksWhenHandled = -1;
  sink.handler = [&](platform::Window&, const platform::Event& e) {
    if (e.kind == platform::EventKind::Clicked) {
      // A pause inside the handler of an event dispatched by the outer pause.
      app::Pause(world, 1, app::PauseUnit::Milliseconds);
      clicksWhenHandled = sink.count(platform::EventKind::Clicked);
    }
    return 0;
  };
  QTimer::singleShot(5, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
  app::Pause(world, 100, app::PauseUnit::Milliseconds);
  EXPECT_EQ(clicksWhenHandled, 1);
}

TEST_F(PauseTest, ADueTimeNotInTheFutureReturnsAfterTheFirstWait) {
  // The timer is signalled at the first wait, so the pause returns without dispatching anything:
  // a callback queued just before it is still waiting afterwards.
  for (std::int32_t count : {0, -5}) {
    QObject context;
    bool dispatched = false;
    QTimer::singleShot(0, &context, [&dispatched] { dispatched = true; });
    app::Pause(world, count, app::PauseUnit::Milliseconds);
    EXPECT_FALSE(dispatched) << count;
    EXPECT_TRUE(waitUntil([&dispatched] { return dispatched; })) << count;
  }
}

}  // namespace
}  // namespace velmora::guitest
