// Prints, for the documentation built into the program, what the text matching decides: the
// declaration of every function page as the program shows it, the description search's hits for
// every double-byte character of the documentation and a few words, where each character first
// occurs, a few keywords' occurrence-search presses and the quick filter's selections. Two runs
// (before and after a change to the matching) are meant to be compared with diff.
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "convert/convert.h"
#include "embedded_documentation.h"
#include "platform/sodium/sodium_cipher.h"
#include "snapshot_print.h"
#include "store/documentation.h"
#include "store/index_walk.h"
#include "store/page_marks.h"
#include "store/page_rendering.h"
#include "text/text.h"

namespace velmora::snapshot {
namespace {

using text::Case;

struct Page {
  std::string name;
  std::string html;  // as the page lookup gives it
  int headPosition;  // 1-based, where the name ends and the head marker begins
};

struct SearchPage {
  std::string name;
  bool searchable = false;  // the page holds the parameter cell exactly once
  std::string parts[3];     // the description, the parameters, both joined
};

// The pages in their order, cut at the separators and head markers as the text layer finds them.
std::vector<Page> PagesOf(std::string_view documentation) {
  std::vector<Page> pages;
  const int separatorLength = text::Length(store::kPageSeparator);
  for (int at = 1; at <= text::Length(documentation);) {
    const int end = text::Find(documentation, store::kPageSeparator, at);
    if (end == -1) break;
    const std::string piece = text::Mid(documentation, at, end - at);
    const int head = text::Find(piece, store::kPageHeadMarker);
    if (head != -1) {
      const std::string name = text::Left(piece, head - 1);
      pages.push_back({name, store::FindPageTextByLiteralScan(documentation, name), at + head - 1});
    }
    at = end + separatorLength;
  }
  return pages;
}

// Every double-byte character, in the order of its first occurrence.
std::vector<std::string> DoubleByteCharacters(std::string_view documentation) {
  std::vector<std::string> found;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < documentation.size();) {
    const std::size_t length = text::CharacterLength(documentation, i);
    if (length == 2) {
      std::string character(documentation.substr(i, 2));
      if (seen.insert(character).second) found.push_back(std::move(character));
    }
    i += length;
  }
  return found;
}

void PrintDeclarations(const std::vector<Page>& pages) {
  std::printf("# declarations\n");
  for (const Page& page : pages) {
    if (!text::Contains(page.html, "类型及说明")) continue;
    std::vector<std::string> messages;
    const std::string declaration = convert::ConvertDeclaration(
        store::RenderPage(page.html, page.name),
        [&messages](const std::string& message, int) { messages.push_back(message); });
    std::printf("== %s\n", page.name.c_str());
    for (const std::string& m : messages) std::printf("! %s\n", Readable(m).c_str());
    std::printf("%s", Readable(declaration).c_str());
  }
}

std::vector<SearchPage> SearchPagesOf(std::string_view documentation,
                                      const std::vector<std::string>& index) {
  std::vector<SearchPage> pages;
  for (const std::string& name : index) {
    SearchPage page;
    page.name = name;
    const auto parts =
        text::Split(store::FindPageTextByLiteralScan(documentation, name), ">参数表</td>");
    if (parts.size() == 2) {
      page.searchable = true;
      page.parts[0] = parts[0];
      page.parts[1] = parts[1];
      page.parts[2] = parts[0] + parts[1];
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

void PrintDescriptionSearch(const std::vector<SearchPage>& pages,
                            const std::vector<std::string>& keywords) {
  std::printf("# description search\n");
  for (const std::string& keyword : keywords) {
    for (int mode = 0; mode < 3; ++mode) {
      std::string hits;
      int count = 0;
      for (const SearchPage& page : pages) {
        if (page.searchable && text::Find(page.parts[mode], keyword, 1, Case::Ignore) != -1) {
          hits += " " + page.name;
          ++count;
        }
      }
      std::printf("%d %s (%s) %d:%s\n", mode, Readable(keyword).c_str(), Hex(keyword).c_str(),
                  count, hits.c_str());
    }
  }
}

void PrintFirstOccurrences(std::string_view documentation,
                           const std::vector<std::string>& keywords) {
  std::printf("# first occurrences\n");
  for (const std::string& keyword : keywords) {
    std::printf("%s (%s) %d\n", Readable(keyword).c_str(), Hex(keyword).c_str(),
                text::Find(documentation, keyword, 1, Case::Ignore));
  }
}

// The page whose head is the last one at or before `position`, as the occurrence search names
// the page it shows; "(none)" before the first head.
std::string PageNameAt(const std::vector<Page>& pages, int position) {
  std::string name = "(none)";
  for (const Page& page : pages) {
    if (page.headPosition > position) break;
    name = page.name;
  }
  return name;
}

void PrintOccurrenceSearch(std::string_view documentation, const std::vector<Page>& pages,
                           const std::vector<std::string>& keywords) {
  std::printf("# occurrence search\n");
  for (const std::string& keyword : keywords) {
    int cursor = 0;
    std::printf("%s:", Readable(keyword).c_str());
    for (int press = 0; press < 6; ++press) {
      cursor = text::Find(documentation, keyword, cursor, Case::Ignore);
      if (cursor == -1) {
        cursor = text::Find(documentation, keyword, 1, Case::Ignore);
      } else {
        cursor = text::Find(documentation, store::kPageSeparator, cursor, Case::Respect);
      }
      const std::string name = cursor == -1 ? "(none)" : PageNameAt(pages, cursor);
      std::printf(" %s@%d", name.c_str(), cursor);
    }
    std::printf("\n");
  }
}

void PrintQuickFilter(const std::vector<std::string>& index,
                      const std::vector<std::string>& filters) {
  std::printf("# quick filter\n");
  for (const std::string& filter : filters) {
    std::string result;
    for (const std::string& item : index) {
      if (text::Find(item, filter, 1, Case::Ignore) != -1 &&
          text::ToLower(item) == text::ToLower(filter)) {
        result = "equal " + item;
        break;
      }
    }
    if (result.empty()) {
      for (const std::string& item : index) {
        if (text::Find(item, filter, 1, Case::Ignore) == 1) result += " " + item;
      }
      if (!result.empty()) result = "begin" + result;
    }
    if (result.empty()) {
      result = "contain";
      for (const std::string& item : index) {
        if (text::Find(item, filter, 1, Case::Ignore) != -1) result += " " + item;
      }
    }
    std::printf("%s: %s\n", Readable(filter).c_str(), result.c_str());
  }
}

}  // namespace
}  // namespace velmora::snapshot

int main() {
  using namespace velmora;
  const app::EmbeddedData data = documentation::EmbeddedDocumentation();
  platform::SodiumCipher cipher;
  const std::string documentation =
      cipher.decrypt(data.documentationBlock, data.documentationPassword, 2);
  if (documentation.empty()) {
    std::fprintf(stderr, "the embedded documentation does not decrypt\n");
    return 1;
  }
  const std::vector<std::string> index =
      text::Split(store::ScanIndexText(documentation).cacheText, "|");

  const std::vector<std::string> characters = snapshot::DoubleByteCharacters(documentation);
  std::vector<std::string> keywords = characters;
  for (const char* word : {"handle", "font", "as", "long", "FindWindow", "window", "hwnd", "#", "A",
                           "Long", "窗口", "句柄", "说明", "返回值", "参数", "前进"}) {
    keywords.emplace_back(word);
  }

  const std::vector<snapshot::Page> pages = snapshot::PagesOf(documentation);
  snapshot::PrintDeclarations(pages);
  snapshot::PrintDescriptionSearch(snapshot::SearchPagesOf(documentation, index), keywords);
  snapshot::PrintFirstOccurrences(documentation, characters);
  snapshot::PrintOccurrenceSearch(
      documentation, pages,
      {"窗", "似", "值", "handle", "FindWindow", "前进", "<HTML>", "NoSuchWord"});
  snapshot::PrintQuickFilter(
      index, {"findwindow", "GetWindow", "window", "a", "Ex", "窗", "handle", "SetWindowText"});
  return 0;
}
