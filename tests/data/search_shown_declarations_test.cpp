// Every function page of the built documentation, shown from search results with its own name as
// the keyword, gives the copy command the declaration that the same page gives shown from the
// index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "embedded_documentation.h"
#include "platform/sodium/sodium_cipher.h"
#include "store/page_marks.h"
#include "store/page_renderer.h"
#include "text/text.h"
#include "ui/declaration_commands.h"
#include "unit/store/loaded_world.h"

namespace velmora {
namespace {

std::string BuiltDocumentation() {
  const app::EmbeddedData data = documentation::EmbeddedDocumentation();
  platform::SodiumCipher cipher;
  return cipher.decrypt(data.documentationBlock, data.documentationPassword, 2);
}

// The names of the pages that hold a parameter table, in the order of the documentation.
std::vector<std::string> FunctionPageNames(const std::string& documentation) {
  std::vector<std::string> names;
  for (const std::string& page : text::Split(documentation, store::kPageSeparator)) {
    const int head = text::Find(page, store::kPageHeadMarker);
    if (head != -1 && text::Contains(page, "类型及说明"))
      names.push_back(text::Left(page, head - 1));
  }
  return names;
}

std::string CopiedDeclaration(testing::LoadedWorld& w, const std::string& name, bool markKeyword) {
  store::ShowPage(w.world, name, false, markKeyword);
  const std::size_t copied = w.fake.clipboard.texts().size();
  ui::CopyDeclaration(w.world);
  const std::vector<std::string> texts = w.fake.clipboard.texts();
  return texts.size() > copied ? texts.back() : std::string();
}

TEST(SearchShownDeclarations, EveryFunctionPageWithItsOwnNameAsKeywordGivesThePlainDeclaration) {
  testing::LoadedWorld w;
  w.world.globals.documentationText = BuiltDocumentation();
  ASSERT_FALSE(w.world.globals.documentationText.empty());
  const std::vector<std::string> names = FunctionPageNames(w.world.globals.documentationText);
  ASSERT_GT(names.size(), 700u);
  for (const std::string& name : names) {
    const std::string plain = CopiedDeclaration(w, name, false);
    ASSERT_FALSE(plain.empty()) << name;
    w.world.globals.searchKeyword = name;
    EXPECT_EQ(CopiedDeclaration(w, name, true), plain) << name;
    EXPECT_TRUE(text::Contains(w.tempPage(), std::string(store::kKeywordMarkOpen) + name)) << name;
  }
}

}  // namespace
}  // namespace velmora
