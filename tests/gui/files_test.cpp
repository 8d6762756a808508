// The Qt layer's files on real files: a link planted at one of our files is never written through,
// a pipe or a device at the path never blocks or floods a read, reads stop at their limit, and a
// write that does not fit is reported as failed.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <string>

#include "gui_support.h"
#include "platform/qt/system/paths.h"
#include "platform/qt/system/qt_files.h"

namespace velmora::guitest {
namespace {

class LinkedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(ours()));
    ASSERT_TRUE(QDir().mkpath(theirs()));
  }
  QString ours() const { return dir.path() + QStringLiteral("/ours"); }
  QString theirs() const { return dir.path() + QStringLiteral("/theirs"); }
  QString native(const char* name) const {
    return ours() + QLatin1Char('/') + QString::fromUtf8(name);
  }
  std::string path(const char* name) const { return qt::windowsPath(native(name)); }
  static QByteArray contentOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
  static void put(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QStringList entries() const {
    return QDir(ours()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir;
  qt::QtFiles files;
};

TEST_F(LinkedFilesTest, ALinkPlantedAtOneOfOurFilesIsNeverWrittenThrough) {
  const struct Case {
    const char* name;
    bool rewritten;  // opened for rewriting, as the page file is; else written whole
    bool dangling;   // the link points at nothing yet
  } cases[] = {
      {"Tem.htm", true, false},       {"Tem.htm", true, true},    {"源代码.txt", false, false},
      {"AngleArc.gif", false, false}, {"List.Dll", false, false}, {"List.Dll", false, true},
  };
  for (const Case& c : cases) {
    const QString target = theirs() + QStringLiteral("/target");
    QFile::remove(target);
    QFile::remove(native(c.name));
    if (!c.dangling) put(target, "theirs");
    ASSERT_TRUE(QFile::link(target, native(c.name))) << c.name;
    if (c.rewritten) {
      // The page file's own failure path follows: no file number.
      EXPECT_EQ(files.openForRewrite(path(c.name)), 0) << c.name;
      EXPECT_TRUE(QFileInfo(native(c.name)).isSymLink()) << c.name;
    } else {
      // The link itself is replaced by our file.
      EXPECT_TRUE(files.writeAll(path(c.name), "ours")) << c.name;
      EXPECT_FALSE(QFileInfo(native(c.name)).isSymLink()) << c.name;
      EXPECT_EQ(contentOf(native(c.name)), "ours") << c.name;
    }
    EXPECT_EQ(contentOf(target), c.dangling ? "(missing)" : "theirs") << c.name;
  }
}

TEST_F(LinkedFilesTest, AWholeWriteReplacesTheFileAndLeavesNothingElseBehind) {
  put(native("List.Dll"), "old cache");
  EXPECT_TRUE(files.writeAll(path("List.Dll"), "new cache"));
  EXPECT_EQ(contentOf(native("List.Dll")), "new cache");
  EXPECT_EQ(entries(), QStringList{QStringLiteral("List.Dll")});
  EXPECT_FALSE(files.writeAll(qt::windowsPath(ours() + QStringLiteral("/missing/List.Dll")), "x"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("List.Dll")});
}

TEST_F(LinkedFilesTest, OnlyPlainFilesAreReadAndNothingEverWaits) {
  const struct Case {
    const char* what;
    std::function<void(const QString&)> make;
  } cases[] = {
      {"a link to /dev/zero",
       [](const QString& f) { QFile::link(QStringLiteral("/dev/zero"), f); }},
      {"a pipe", [](const QString& f) { ::mkfifo(QFile::encodeName(f).constData(), 0600); }},
      {"a folder", [](const QString& f) { QDir().mkdir(f); }},
      {"a link to a plain file",
       [this](const QString& f) {
         put(theirs() + QStringLiteral("/plain"), "plain");
         QFile::link(theirs() + QStringLiteral("/plain"), f);
       }},
  };
  for (const Case& c : cases) {
    const QString file = native("List.Dll");
    QDir(file).removeRecursively();
    QFile::remove(file);
    c.make(file);
    ASSERT_TRUE(QFileInfo(file).isSymLink() || QFileInfo::exists(file)) << c.what;
    EXPECT_EQ(files.readAtMost(path("List.Dll"), 4097), "") << c.what;
    EXPECT_EQ(files.readAll(path("List.Dll")), "") << c.what;
    EXPECT_EQ(files.openForRewrite(path("List.Dll")), 0) << c.what;
  }
}

TEST_F(LinkedFilesTest, AReadStopsAtItsLimitHoweverLargeTheFileIs) {
  const QString huge = native("List.Dll");
  put(huge, "");
  ASSERT_EQ(::truncate(QFile::encodeName(huge).constData(), 6LL << 30), 0);  // sparse, 6 GB
  EXPECT_EQ(files.readAtMost(path("List.Dll"), 13), std::string(13, '\0'));
  put(native("small"), "abc");
  EXPECT_EQ(files.readAtMost(path("small"), 4097), "abc");
  EXPECT_EQ(files.readAtMost(path("small"), 2), "ab");
  EXPECT_EQ(files.readAtMost(path("none"), 10), "");
}

// The largest file this process may write, as on a disk with that much room; SIGXFSZ is ignored
// meanwhile so that a write past it fails instead of ending the process.
class FileSizeLimit final {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(LinkedFilesTest, AWriteThatDoesNotFitIsReportedAsFailed) {
  put(native("源代码.txt"), "earlier");
  bool pageWritten = true;
  bool viewerFileWritten = true;
  {
    const FileSizeLimit full(8);
    const int number = files.openForRewrite(path("Tem.htm"));
    ASSERT_GT(number, 0);
    pageWritten = files.writeText(number, "a page longer than the room left");
    files.close(number);
    viewerFileWritten = files.writeAll(path("源代码.txt"), "a declaration longer than that");
  }
  EXPECT_FALSE(pageWritten);
  EXPECT_FALSE(viewerFileWritten);
  EXPECT_EQ(contentOf(native("源代码.txt")), "earlier");
  EXPECT_EQ(entries().size(), 2);  // Tem.htm and 源代码.txt: nothing half-written beside them
}

}  // namespace
}  // namespace velmora::guitest
