/*
 * Checks how a page is found in the documentation text, how the index is scanned from it, and how
 * the sealed block becomes that text. The lookup and scan tests share one small text built by
 * Layout, and the lookup is also compared with a plain literal scan over many awkward inputs. The
 * decryption tests use the in-memory platform, with a counting cipher that shows whether a damaged
 * block was refused before or after decryption.
 */
#include "store/documentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake/fake_platform.h"
#include "store/index_walk.h"

namespace velmora::store {
namespace {

const std::string kMarker = ".htm^开割点^";
const std::string kSeparator = "单文件分割点";

struct Page {
  std::string name;
  std::string html;
};

// Each page's HTML lies between the marker after its name and the separator, and the last page
// ends with a separator too. A walk over the text therefore meets one empty name at the end.
std::string Layout(const std::vector<Page>& pages) {
  std::string text;
  for (const Page& p : pages) text += p.name + kMarker + p.html + kSeparator;
  return text;
}

// GetMenu stands before Menu on purpose: "Menu" is its tail.
const std::vector<Page> kPages = {
    {"apiindex", "<html>目录</html>"},        {"menu1", "<html>菜单函数</html>"},
    {"GetMenu", "<html>取得菜单</html>"},     {"Menu", "<html>自己的页</html>"},
    {"SendMessage", "<html>发送消息</html>"}, {"Beep9", "<html>最后一页</html>"},
};
// Must stay below the marker, the separator and kPages: globals in one source file are initialised
// in the order of their definitions.
const std::string kText = Layout(kPages);

TEST(FindPageText, FindsEachPageByItsName) {
  EXPECT_EQ(FindPageText(kText, "apiindex"), "<html>目录</html>");  // the first page
  EXPECT_EQ(FindPageText(kText, "SendMessage"), "<html>发送消息</html>");
  EXPECT_EQ(FindPageText(kText, "Beep9"), "<html>最后一页</html>");  // ends at the last separator
}

TEST(FindPageText, IgnoresTheCaseOfLetters) {
  EXPECT_EQ(FindPageText(kText, "sendmessage"), "<html>发送消息</html>");
  EXPECT_EQ(FindPageText(kText, "APIINDEX"), "<html>目录</html>");
}

TEST(FindPageText, TheTailOfAnEarlierLongerNameFindsThatEarlierPage) {
  // The search text is the name followed by the marker, and its first match lies inside
  // "GetMenu.htm…". The page named exactly Menu comes later and is not reached.
  EXPECT_EQ(FindPageText(kText, "Menu"), "<html>取得菜单</html>");
  EXPECT_EQ(FindPageText(kText, "enu"), "<html>取得菜单</html>");
}

TEST(FindPageText, AgreesWithTheLiteralScanForEveryName) {
  const std::vector<std::string> names = {"apiindex",    "menu1",    "GetMenu", "Menu",
                                          "SendMessage", "Beep9",    "",        "NoSuchPage",
                                          "单文件",      "Message",  "9",       "htm",
                                          ".htm",        "^开割点^", "GETMENU", "x" + kSeparator};
  // Edge cases for the search: an empty text, a lone marker, a marker in other letter case, a page
  // without a separator, and a false start that shares a character with the real marker.
  const std::vector<std::string> texts = {kText,
                                          "",
                                          kMarker,
                                          Layout({{"A", "x"}}),
                                          "a.HTM^开割点^b" + kSeparator,
                                          "no separator A" + kMarker + "tail",
                                          "^开割点^开割点^" + kMarker + kSeparator};
  for (const std::string& text : texts) {
    for (const std::string& name : names) {
      EXPECT_EQ(FindPageText(text, name), FindPageTextByLiteralScan(text, name))
          << "name '" << name << "' in '" << text << "'";
    }
  }
}

TEST(IndexWalk, ListsFunctionPagesOnlyNewestFirst) {
  const IndexScan scan = ScanIndexText(kText);
  // apiindex, menu1 skipped; Beep9 listed (9 is no skipped digit); the empty last name counted.
  EXPECT_EQ(scan.cacheText, "Beep9|SendMessage|Menu|GetMenu|");
  EXPECT_EQ(scan.listed, 4);
  // The four listed names plus the empty one after the last separator; skipped pages are not
  // counted.
  EXPECT_EQ(scan.counted, 5);
}

TEST(IndexWalk, BlankNamesAreCountedButNotListed) {
  const IndexScan scan = ScanIndexText(Layout({{"  ", "<html></html>"}, {"A B", "<html></html>"}}));
  EXPECT_EQ(scan.cacheText, "A B|");
  // The blank name, "A B" and the empty last name. A space inside a name does not make it blank.
  EXPECT_EQ(scan.counted, 3);
}

// --- DecryptDocumentation on the in-memory platform ---

// Counts the decryptions it passes on.
class CountingCipher final : public platform::Cipher {
 public:
  explicit CountingCipher(platform::Cipher& inner) : inner_(inner) {}
  platform::Bytes encrypt(std::string_view plain, std::string_view password,
                          int algorithm) override {
    return inner_.encrypt(plain, password, algorithm);
  }
  platform::Bytes decrypt(std::string_view sealed, std::string_view password,
                          int algorithm) override {
    // Counted before the call is passed on, so a decryption that fails is counted as well.
    ++decryptions;
    return inner_.decrypt(sealed, password, algorithm);
  }
  int decryptions = 0;

 private:
  platform::Cipher& inner_;
};

class DecryptDocumentationTest : public ::testing::Test {
 protected:
  const std::string password = "寒江独钓一蓑烟雨";

  // `expected` is separate from the block's own size so that a damaged block can be paired with
  // the length of the good one. The data may point into `block`, so callers keep that string alive
  // as long as the world.
  app::EmbeddedData Data(const std::string& block, std::size_t expected) {
    app::EmbeddedData data;
    data.documentationBlock = block;
    data.documentationBlockLength = expected;
    data.documentationPassword = password;
    return data;
  }

  fake::FakePlatform fake;
};

TEST_F(DecryptDocumentationTest, AnIntactBlockBecomesTheDocumentationText) {
  const std::string block = fake.cipher.encrypt(kText, password, 2);
  app::World world(fake.platform, Data(block, block.size()));
  DecryptDocumentation(world);
  EXPECT_EQ(world.globals.documentationText, kText);
  EXPECT_TRUE(fake.toolkit.messageBoxes().empty());
}

TEST_F(DecryptDocumentationTest, ADamagedBlockEndsTheProgramAfterTheMessage) {
  const std::string good = fake.cipher.encrypt(kText, password, 2);
  std::string tampered = good;
  // Changes one bit in the middle and leaves the length alone, so only decryption can notice it.
  tampered[tampered.size() / 2] = static_cast<char>(tampered[tampered.size() / 2] ^ 0x20);
  struct Case {
    const char* what;
    std::string block;
    int decryptions;
  };
  const Case cases[] = {
      {"one byte longer", good + "x", 0},
      {"one byte shorter", good.substr(0, good.size() - 1), 0},
      {"right length, tampered", tampered, 1},
  };
  for (const Case& c : cases) {
    fake::FakePlatform platform;
    CountingCipher cipher(platform.cipher);
    // The local variable `platform` shares its name with the namespace. Before `::` only
    // namespaces and types are looked up, so this line still names the namespace.
    platform::Platform counted{platform.toolkit, platform.win32,  platform.files,
                               platform.folders, cipher,          platform.clipboard,
                               platform.starter, platform.threads};
    app::World world(counted, Data(c.block, good.size()));
    EXPECT_THROW(DecryptDocumentation(world), fake::ProgramEnded) << c.what;
    // A wrong length must be refused without calling the cipher; the tampered block has the right
    // length and costs one decryption.
    EXPECT_EQ(cipher.decryptions, c.decryptions) << c.what;
    ASSERT_EQ(platform.toolkit.messageBoxes().size(), 1u) << c.what;
    EXPECT_EQ(platform.toolkit.messageBoxes()[0].text, "资源被破坏，请重新安装本软件。");
    EXPECT_EQ(platform.toolkit.messageBoxes()[0].flags, 48);
    EXPECT_EQ(platform.toolkit.exitStatus(), velmora::platform::ExitStatus::Failure) << c.what;
    // A failed decryption leaves no partial text behind.
    EXPECT_EQ(world.globals.documentationText, "") << c.what;
  }
}

}  // namespace
}  // namespace velmora::store
