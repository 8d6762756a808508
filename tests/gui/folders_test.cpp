// The folders of a run on real folders: settled once at start, refused when their paths do not
// survive the Windows form (before anything is made), and a slot of the private temporary folder
// of its own for each running instance.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "environment_guard.h"
#include "gui_support.h"
#include "platform/qt/system/paths.h"
#include "platform/qt/system/qt_files.h"
#include "platform/qt/system/qt_folders.h"

namespace velmora::guitest {
namespace {

QString utf8(const char* text) {
  return QString::fromUtf8(text);
}

TEST(SettledFolders, AFolderIsMadeAbsoluteAndCleanOnce) {
  QTemporaryDir dir;
  // The results are compared as text and the link case expects links to be resolved, so the base
  // path must itself hold no link.
  const QString d = QFileInfo(dir.path()).canonicalFilePath();
  ASSERT_TRUE(QDir().mkpath(d + QStringLiteral("/t")));
  ASSERT_TRUE(QDir().mkpath(d + QStringLiteral("/x")));
  ASSERT_TRUE(QFile::link(d + QStringLiteral("/t"), d + QStringLiteral("/link")));
  EnvironmentGuard guard;
  // The relative cases t and ./t/ only lead to d/t while d is the current folder. The guard is
  // declared after dir and so destroyed before it: the process has left the folder when it is
  // removed.
  guard.enter(d);
  const struct Case {
    QString given;
    QString settled;  // empty: no such folder
  } cases[] = {
      {QStringLiteral("t"), d + QStringLiteral("/t/")},
      {QStringLiteral("./t/"), d + QStringLiteral("/t/")},
      {d + QStringLiteral("/./t"), d + QStringLiteral("/t/")},
      {d + QStringLiteral("//t//"), d + QStringLiteral("/t/")},
      {d + QStringLiteral("/x/../t"), d + QStringLiteral("/t/")},
      {d + QStringLiteral("/link"), d + QStringLiteral("/t/")},
      {d + QStringLiteral("/missing"), QString()},
      {QString(), QString()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qt::settledFolder(c.given), c.settled) << c.given.toStdString();
  }
}

// TMPDIR names the temporary folder's place; the program folder is one of the test's own.
class StartFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Canonical for the same reason as above: the settled paths are compared with text built from
    // base.
    base = QFileInfo(dir.path()).canonicalFilePath();
    // The test process may have been given a runtime folder; it is cleared here so that the place
    // can come from TMPDIR.
    guard.unset("XDG_RUNTIME_DIR");
    useTmpdir(base);
    ASSERT_TRUE(QDir().mkpath(program()));
  }
  void useTmpdir(const QString& folder) { guard.set("TMPDIR", QFile::encodeName(folder)); }
  QString program() const { return base + QStringLiteral("/program"); }
  // The user's number is part of the name: user 1000 gets velmora-1000.
  QString privateName() const { return QStringLiteral("velmora-") + QString::number(::getuid()); }

  QTemporaryDir dir;
  QString base;
  // Declared after dir, so it is destroyed first: TMPDIR and the current folder are put back
  // before the temporary folder goes away.
  EnvironmentGuard guard;
};

TEST_F(StartFoldersTest, ARelativeOrUncleanTmpdirIsSettledBeforeItIsUsed) {
  ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/t")));
  guard.enter(base);
  const QString tmpdirs[] = {QStringLiteral("t"), base + QStringLiteral("/./t"),
                             base + QStringLiteral("//t"), base + QStringLiteral("/t/../t")};
  for (const QString& tmpdir : tmpdirs) {
    useTmpdir(tmpdir);
    // The result lives for one turn of the loop and gives its slot back at the end of it, so each
    // of the four spellings gets slot 1 again. Kept longer, it would push the next one to slot 2.
    const qt::StartFolders folders = qt::prepareFolders(program());
    EXPECT_TRUE(folders.fault.isEmpty()) << tmpdir.toStdString() << folders.fault.toStdString();
    EXPECT_EQ(folders.temporary,
              base + QStringLiteral("/t/") + privateName() + QStringLiteral("/1/"))
        << tmpdir.toStdString();
    EXPECT_EQ(folders.program, program() + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(folders.temporary).isDir()) << tmpdir.toStdString();
  }
}

TEST_F(StartFoldersTest,
       ATemporaryFolderThatDoesNotSurviveTheWindowsFormIsRefusedBeforeAnythingIsMade) {
  // Where the lossy mapping of such a path would have led: a folder open to all, with a link
  // planted in it.
  const QString lookalike = base + QStringLiteral("/?x");
  ASSERT_TRUE(QDir().mkpath(lookalike + QStringLiteral("/elsewhere")));
  QFile::link(lookalike + QStringLiteral("/elsewhere"),
              lookalike + QLatin1Char('/') + privateName());
  // The first name holds a character that a lossy mapping turns into a question mark, which leads
  // to the lookalike folder above. The second holds the Windows separator, so it would come back
  // as two folders, a and b.
  for (const char* name : {"😀x", "a\\b"}) {
    const QString tmpdir = base + QLatin1Char('/') + utf8(name);
    ASSERT_TRUE(QDir().mkpath(tmpdir)) << name;
    useTmpdir(tmpdir);
    const qt::StartFolders folders = qt::prepareFolders(program());
    // The message has to name the whole private path, not just TMPDIR, and to name it as it was
    // given, before any mapping.
    EXPECT_TRUE(folders.fault.contains(tmpdir + QLatin1Char('/') + privateName()))
        << name << ": " << folders.fault.toStdString();
    EXPECT_FALSE(folders.slot.held()) << name;
    // Hidden entries count too, so that a dot file left by the refused start would be noticed.
    EXPECT_TRUE(QDir(tmpdir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << name;
  }
  // Had the mapped path been used, the planted link would have led the files here.
  EXPECT_TRUE(QDir(lookalike + QStringLiteral("/elsewhere")).isEmpty());
}

TEST_F(StartFoldersTest, AProgramFolderThatDoesNotSurviveTheWindowsFormIsRefusedFirst) {
  for (const char* name : {"p😀", "p\\q"}) {
    const QString folder = base + QLatin1Char('/') + utf8(name);
    ASSERT_TRUE(QDir().mkpath(folder)) << name;
    const qt::StartFolders folders = qt::prepareFolders(folder);
    EXPECT_TRUE(folders.fault.contains(folder)) << name << ": " << folders.fault.toStdString();
    // TMPDIR is a good folder here, so an empty temporary path and the absent private folder show
    // that the program folder is judged before anything is made for the temporary one.
    EXPECT_TRUE(folders.temporary.isEmpty()) << name;
    EXPECT_FALSE(QFileInfo::exists(base + QLatin1Char('/') + privateName())) << name;
  }
}

TEST_F(StartFoldersTest, TwoInstancesInOneTemporaryFolderEachHaveFilesOfTheirOwn) {
  // Held by pointer so that A can be ended halfway through the test while B goes on. Both must be
  // alive together here, or B would be given slot 1 as well.
  auto a = std::make_unique<qt::StartFolders>(qt::prepareFolders(program()));
  auto b = std::make_unique<qt::StartFolders>(qt::prepareFolders(program()));
  ASSERT_TRUE(a->fault.isEmpty() && b->fault.isEmpty());
  const QString shared = base + QLatin1Char('/') + privateName() + QLatin1Char('/');
  EXPECT_EQ(a->temporary, shared + QStringLiteral("1/"));
  EXPECT_EQ(b->temporary, shared + QStringLiteral("2/"));

  // What B writes as its page never reaches what A reads back as its own.
  qt::QtFiles files;
  qt::QtFolders foldersA(a->temporary, a->program);
  qt::QtFolders foldersB(b->temporary, b->program);
  // Both pages are written before either is read back: if the two shared one file, B's text,
  // written last, would turn up in A's.
  for (auto [folders, page] :
       {std::pair{&foldersA, "A's page"}, std::pair{&foldersB, "B's page"}}) {
    // The name is appended straight on, so temporaryFolder has to end in a separator.
    const int number = files.openForRewrite(folders->temporaryFolder() + "Tem.htm");
    ASSERT_GT(number, 0);
    EXPECT_TRUE(files.writeText(number, page));
    files.close(number);
  }
  EXPECT_EQ(files.readAll(foldersA.temporaryFolder() + "Tem.htm"), "A's page");
  EXPECT_EQ(files.readAll(foldersB.temporaryFolder() + "Tem.htm"), "B's page");

  // A's end frees its slot for the next start; nothing piles up.
  a.reset();
  // B still holds slot 2, so the new start shows that the lowest free number is taken again, not
  // the next one up, which would be 3.
  const qt::StartFolders c = qt::prepareFolders(program());
  EXPECT_EQ(c.temporary, shared + QStringLiteral("1/"));
  EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(StartFoldersTest, ASlotNameHeldByALinkOrAFileIsPassedOver) {
  const QString shared = base + QLatin1Char('/') + privateName();
  ASSERT_TRUE(QDir().mkpath(shared));
  // mkpath leaves the mode to the umask; it is set by hand so that the folder is open to its owner
  // alone.
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0700), 0);
  const QString elsewhere = base + QStringLiteral("/elsewhere");
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  ASSERT_TRUE(QFile::link(elsewhere, shared + QStringLiteral("/1")));
  // Opening for writing makes an empty plain file, closed again when the unnamed object ends. With
  // 1 a link and 2 a file, the first usable slot is 3.
  QFile(shared + QStringLiteral("/2")).open(QIODevice::WriteOnly);
  const qt::StartFolders folders = qt::prepareFolders(program());
  EXPECT_TRUE(folders.fault.isEmpty()) << folders.fault.toStdString();
  EXPECT_EQ(folders.temporary, shared + QStringLiteral("/3/"));
  // Passing over a name neither replaces the link nor follows it: it is still there and its target
  // is still empty.
  EXPECT_TRUE(QFileInfo(shared + QStringLiteral("/1")).isSymLink());
  EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

}  // namespace
}  // namespace velmora::guitest
