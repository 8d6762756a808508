// Texts, paths, files, folders and command lines at the edge of the system.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "gui_support.h"
#include "platform/qt/system/command_line.h"
#include "platform/qt/system/gbk.h"
#include "platform/qt/system/paths.h"
#include "platform/qt/system/qt_files.h"
#include "platform/qt/system/qt_folders.h"

namespace velmora::guitest {
namespace {

TEST(Texts, GbkCrossesBothWays) {
  // The GBK bytes are spelled out, so the first two checks rest on fixed values: cb b5 is 说 and c3
  // f7 is 明.
  const std::string bytes = "\xcb\xb5\xc3\xf7";  // 说明
  EXPECT_EQ(qt::fromGbk(bytes), QString::fromUtf8("说明"));
  EXPECT_EQ(qt::toGbk(QString::fromUtf8("说明")), bytes);
  EXPECT_EQ(qt::toGbk(QString::fromUtf8("［类 别］…………")), gbk("［类 别］…………"));
}

TEST(Paths, WindowsFormAndNativeMapBothWays) {
  EXPECT_EQ(qt::nativePath("\\run\\user\\0\\velmora\\Tem.htm"),
            QStringLiteral("/run/user/0/velmora/Tem.htm"));
  EXPECT_EQ(qt::windowsPath(QStringLiteral("/tmp/velmora-0/")), "\\tmp\\velmora-0\\");
  // The Windows form is a string of GBK bytes and the native one is Unicode, so the mapping
  // converts the encoding as well as turning the separators round.
  EXPECT_EQ(qt::nativePath(gbk("\\tmp\\源代码.txt")), QString::fromUtf8("/tmp/源代码.txt"));
}

TEST(Paths, OnlyAPathThatSurvivesTheWindowsFormCanBeUsed) {
  const struct Case {
    const char* native;
    bool survives;
  } cases[] = {
      {"/run/user/0/velmora/1/", true},
      {"/home/李雷/文档 备份/velmora-1000/", true},
      {"/tmp/?x/", true},
      {"/tmp/😀x/", false},            // no GBK form: it would become "?x"
      {"/tmp/a\\b/", false},          // the "\" would become a separator
      {"/tmp/\xEF\xBF\xBD/", false},  // a byte that is no UTF-8 reads as U+FFFD
  };
  // A "?" that really stands in the name survives, while the emoji that would turn into one does
  // not: a search for "?" in the result could not tell these two cases apart.
  for (const Case& c : cases) {
    EXPECT_EQ(qt::survivesWindowsForm(QString::fromUtf8(c.native)), c.survives) << c.native;
  }
}

TEST(CommandLines, TheProgramIsTheLongestExecutablePrefix) {
  // The second program is a prefix of the first up to a space, so in the first line below both fit
  // and the longer one has to win.
  const QStringList programs = {QStringLiteral("/opt/my tools/notepad.exe"),
                                QStringLiteral("/opt/my")};
  auto isProgram = [&](const QString& p) { return programs.contains(p); };
  struct Case {
    const char* line;
    const char* program;  // nullptr: nothing to start
    const char* argument;
  };
  // What follows the program and its space is one argument, inner spaces kept: "/tmp/a b/源代码.txt"
  // is not split at "a".
  const Case cases[] = {
      {"/opt/my tools/notepad.exe /tmp/a b/源代码.txt", "/opt/my tools/notepad.exe",
       "/tmp/a b/源代码.txt"},
      {"/opt/my tools/notepad.exe", "/opt/my tools/notepad.exe", nullptr},
      {"/opt/my x", "/opt/my", "x"},
      {"/bin/nothing here", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto split = qt::splitCommandLine(QString::fromUtf8(c.line), isProgram);
    if (c.program == nullptr) {
      EXPECT_FALSE(split.has_value()) << c.line;
      continue;
    }
    ASSERT_TRUE(split.has_value()) << c.line;
    EXPECT_EQ(split->program, QString::fromUtf8(c.program));
    // No argument means an empty list, not a list holding one empty string.
    const QStringList expected =
        c.argument == nullptr ? QStringList() : QStringList{QString::fromUtf8(c.argument)};
    EXPECT_EQ(split->arguments, expected) << c.line;
  }
}

class FilesTest : public ::testing::Test {
 protected:
  // Gives the GBK bytes of a Windows path inside dir. The name is appended after the conversion,
  // so it must already use "\" for any subfolder.
  std::string path(const char* name) {
    return qt::windowsPath(dir.path() + QLatin1Char('/')) + gbk(name);
  }
  QTemporaryDir dir;
  qt::QtFiles files;
};

TEST_F(FilesTest, AMissingFileReadsEmptyAndAWrittenOneReadsBack) {
  // A missing file reads the same as an empty one; only exists() tells them apart.
  EXPECT_EQ(files.readAll(path("无.txt")), "");
  EXPECT_FALSE(files.exists(path("无.txt")));
  // The bytes are GBK and no valid UTF-8, and the line ends in CR LF, so a text conversion on the
  // way in or out would show in the read back.
  ASSERT_TRUE(files.writeAll(path("源代码.txt"), "\xb0\xa1\r\n"));
  EXPECT_TRUE(files.exists(path("源代码.txt")));
  EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromUtf8("源代码.txt"))));
  EXPECT_EQ(files.readAll(path("源代码.txt")), "\xb0\xa1\r\n");
  EXPECT_TRUE(files.remove(path("源代码.txt")));
  EXPECT_FALSE(files.exists(path("源代码.txt")));
}

TEST_F(FilesTest, ARewriteEmptiesTheFileAndLocksOutASecondWriter) {
  // The old content is longer than the eight characters of "new page", so a rewrite that did not
  // truncate would leave its tail behind.
  ASSERT_TRUE(files.writeAll(path("Tem.htm"), "old content that is long"));
  const int number = files.openForRewrite(path("Tem.htm"));
  ASSERT_GT(number, 0);
  // 0 is the failure value; the first number stays usable, as the writes below show.
  EXPECT_EQ(files.openForRewrite(path("Tem.htm")), 0);
  EXPECT_TRUE(files.writeText(number, "new"));
  EXPECT_TRUE(files.writeText(number, " page"));
  files.close(number);
  EXPECT_EQ(files.readAll(path("Tem.htm")), "new page");
  // A closed number is refused, and the path can then be opened again.
  EXPECT_FALSE(files.writeText(number, "closed"));
  const int again = files.openForRewrite(path("Tem.htm"));
  EXPECT_GT(again, 0);
  files.close(again);
  EXPECT_EQ(files.openForRewrite(path("no\\such\\folder\\x")), 0);
}

class TemporaryFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = qgetenv("XDG_RUNTIME_DIR");
    // Puts the folder under test inside runtime; it has to happen before prepareTemporaryFolder is
    // called.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }
  QString folder() const { return runtime.path() + QStringLiteral("/velmora"); }
  QTemporaryDir runtime;
  QByteArray saved;
};

TEST_F(TemporaryFolderTest, AMissingFolderIsMadePrivate) {
  const qt::TemporaryFolderCheck check = qt::prepareTemporaryFolder();
  EXPECT_TRUE(check.fault.isEmpty()) << check.fault.toStdString();
  EXPECT_EQ(check.path, folder() + QLatin1Char('/'));
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &info), 0);
  // The mask drops the file type bits, leaving the permissions: all for the owner, none for group
  // or others.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  qt::QtFolders folders(check.path, QStringLiteral("/opt/velmora"));
  EXPECT_EQ(folders.temporaryFolder(), qt::windowsPath(folder()) + "\\");
  EXPECT_EQ(folders.programFolder(), "\\opt\\velmora");
  EXPECT_EQ(folders.windowsFolder(), "\\opt\\velmora\\windows\\");
}

TEST_F(TemporaryFolderTest, AnUnsafeFolderIsRefused) {
  struct Case {
    const char* what;
    std::function<void(const QString&)> make;
  };
  const Case cases[] = {
      {"open to others",
       [](const QString& f) {
         QDir().mkdir(f);
         ::chmod(QFile::encodeName(f).constData(), 0755);
       }},
      {"a symlink",
       [this](const QString& f) {
         // The link's target is a private 0700 folder, so the link itself is what gets refused,
         // not the permissions behind it.
         QDir().mkdir(runtime.path() + QStringLiteral("/elsewhere"));
         ::chmod(QFile::encodeName(runtime.path() + QStringLiteral("/elsewhere")).constData(),
                 0700);
         QFile::link(runtime.path() + QStringLiteral("/elsewhere"), f);
       }},
      {"a file",
       [](const QString& f) {
         QFile file(f);
         file.open(QIODevice::WriteOnly);
       }},
  };
  for (const Case& c : cases) {
    // Both removals are needed between cases: this one takes away the real folder of the first
    // case, while QFile::remove unlinks the symlink of the second without touching its target.
    QDir(folder()).removeRecursively();
    QFile::remove(folder());
    c.make(folder());
    EXPECT_FALSE(qt::prepareTemporaryFolder().fault.isEmpty()) << c.what;
  }
}

}  // namespace
}  // namespace velmora::guitest
