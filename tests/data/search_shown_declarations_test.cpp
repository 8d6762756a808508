// Every function page of the built documentation, shown from search results with its own name as
// the keyword, gives the copy command the declaration that the same page gives shown from the
// index.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "embedded_documentation.h"
#include "platform/sodium/sodium_cipher.h"
#include "store/page_marks.h"
#include "store/page_renderer.h"
#include "text/text.h"
#include "ui/declaration_commands.h"
#include "unit/ui/main_window_world.h"

namespace velmora {
namespace {

std::string BuiltDocumentation() {
  const app::EmbeddedData data = documentation::EmbeddedDocumentation();
  platform::SodiumCipher cipher;
  return cipher.decrypt(data.documentationBlock, data.documentationPassword, 2);
}

// The pages that hold a parameter table, each as a documentation text of its own: one page's
// lookup over the whole text costs little in the program, but much under the thread sanitizer,
// and a page shows and converts the same either way.
std::vector<std::pair<std::string, std::string>> FunctionPages(const std::string& documentation) {
  std::vector<std::pair<std::string, std::string>> pages;
  for (const std::string& page : text::Split(documentation, store::kPageSeparator)) {
    const int head = text::Find(page, store::kPageHeadMarker);
    if (head != -1 && text::Contains(page, "类型及说明")) {
      pages.emplace_back(text::Left(page, head - 1), page + std::string(store::kPageSeparator));
    }
  }
  return pages;
}

// Keeps only the last text, so that a sweep over every page copies nothing it does not need.
class LastTextClipboard final : public platform::Clipboard {
 public:
  void setText(const std::string& text) override {
    last = text;
    ++count;
  }
  std::string last;
  int count = 0;
};

class SearchShownDeclarations : public ::testing::Test {
 protected:
  // The declaration that the copy command puts on the clipboard for the page shown; empty when
  // it puts none.
  std::string CopiedDeclaration(const std::string& name, bool markKeyword) {
    store::ShowPage(w.world, name, {.markKeyword = markKeyword});
    const int before = clipboard.count;
    ui::CopyDeclaration(w.world);
    return clipboard.count > before ? clipboard.last : std::string();
  }
  LastTextClipboard clipboard;
  ui::testing::MainWindowWorld w{&clipboard};
};

TEST_F(SearchShownDeclarations, EveryFunctionPageWithItsOwnNameAsKeywordGivesThePlainDeclaration) {
  const auto pages = FunctionPages(BuiltDocumentation());
  ASSERT_GT(pages.size(), 700u);
  const std::string tempPage = w.fake.folders.temporary + "Tem.htm";
  for (const auto& [name, documentation] : pages) {
    w.world.globals.documentationText = documentation;
    const std::string plain = CopiedDeclaration(name, false);
    ASSERT_FALSE(plain.empty()) << name;
    w.world.globals.searchKeyword = name;
    EXPECT_EQ(CopiedDeclaration(name, true), plain) << name;
    EXPECT_TRUE(
        text::Contains(w.fake.files.content(tempPage), std::string(store::kKeywordMarkOpen) + name))
        << name;
  }
}

}  // namespace
}  // namespace velmora
