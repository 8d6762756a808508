// The page lookup with the table of page heads gives exactly what the plain search of the whole
// documentation gives, on the documentation built into the program: for every page's name, its
// case variants and its tails, names that no page has, and the empty name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "embedded_documentation.h"
#include "platform/sodium/sodium_cipher.h"
#include "store/documentation.h"
#include "store/page_head_table.h"
#include "store/page_marks.h"
#include "text/text.h"

namespace velmora::store {
namespace {

using text::Case;

class PageLookupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const app::EmbeddedData data = documentation::EmbeddedDocumentation();
    platform::SodiumCipher cipher;
    text_ = new std::string(cipher.decrypt(data.documentationBlock, data.documentationPassword, 2));
    heads_ = new PageHeadTable(BuildPageHeadTable(*text_));
  }
  static void TearDownTestSuite() {
    delete heads_;
    delete text_;
  }

  // Every page's name, in the order the pages stand.
  static std::vector<std::string> PageNames() {
    std::vector<std::string> names;
    int start = 1;
    for (;;) {
      const int marker = text::Find(*text_, kPageHeadMarker, start, Case::Ignore);
      if (marker == -1) break;
      names.push_back(text::Mid(*text_, start, marker - start));
      const int separator = text::Find(*text_, kPageSeparator, marker, Case::Ignore);
      if (separator == -1) break;
      start = separator + text::Length(kPageSeparator);
    }
    return names;
  }

  static void ExpectSameAsLiteralScan(const std::string& name) {
    EXPECT_EQ(FindPageText(*heads_, *text_, name), FindPageTextByLiteralScan(*text_, name))
        << "name '" << name << "'";
  }

  static std::string* text_;
  static PageHeadTable* heads_;
};

std::string* PageLookupTest::text_ = nullptr;
PageHeadTable* PageLookupTest::heads_ = nullptr;

// The ASCII letters of `name` in capitals, in small letters, or changing at every letter.
enum class Letters { Capital, Small, Alternating, AlternatingOther };
std::string WithLetters(const std::string& name, Letters letters) {
  std::string out = name;
  bool capital = letters != Letters::AlternatingOther;
  for (char& c : out) {
    const bool small = c >= 'a' && c <= 'z';
    const bool big = c >= 'A' && c <= 'Z';
    if (!small && !big) continue;
    const bool wantCapital = letters == Letters::Capital || (letters != Letters::Small && capital);
    if (wantCapital && small) c = static_cast<char>(c - 'a' + 'A');
    if (!wantCapital && big) c = static_cast<char>(c - 'A' + 'a');
    capital = !capital;
  }
  return out;
}

TEST_F(PageLookupTest, TheDocumentationHasItsPages) {
  ASSERT_FALSE(text_->empty());
  EXPECT_GT(PageNames().size(), 800u);
}

TEST_F(PageLookupTest, EveryNameAndEachOfItsCaseVariants) {
  for (const std::string& name : PageNames()) {
    ExpectSameAsLiteralScan(name);
    for (Letters letters :
         {Letters::Capital, Letters::Small, Letters::Alternating, Letters::AlternatingOther}) {
      ExpectSameAsLiteralScan(WithLetters(name, letters));
    }
  }
}

TEST_F(PageLookupTest, EveryTailOfEveryName) {
  std::set<std::string> tails;  // many names share their tails ("A", "W", "Ex"...)
  for (const std::string& name : PageNames()) {
    for (std::size_t from = 1; from < name.size(); ++from) tails.insert(name.substr(from));
  }
  // Each in letters of changing case, so that one lookup holds both rules.
  for (const std::string& tail : tails) {
    ExpectSameAsLiteralScan(WithLetters(tail, Letters::Alternating));
  }
}

TEST_F(PageLookupTest, NamesNoPageHasAndTheEmptyName) {
  const std::string marker(kPageHeadMarker);
  const std::string separator(kPageSeparator);
  for (const std::string& name : {std::string(), std::string("NoSuchFunction"), marker, separator,
                                  std::string("htm"), std::string("^")}) {
    ExpectSameAsLiteralScan(name);
  }
  const std::vector<std::string> names = PageNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    ExpectSameAsLiteralScan(names[i] + "Q");
    // Names the table leaves to the whole-text search, for a sample of the pages.
    if (i % 40 == 0) {
      ExpectSameAsLiteralScan(separator + names[i]);
      ExpectSameAsLiteralScan(names[i] + marker);
    }
  }
}

}  // namespace
}  // namespace velmora::store
