#include "convert/page_reduction.h"

#include <string>

#include "convert/whole_word.h"
#include "text/text.h"

namespace velmora::convert {
namespace {

using text::Case;

// Each cut keeps what lies before the marker found, less the byte right before it. The colour
// values of the name and keyword marks hold a "#" too, so the first cut falls at the page's last
// "#" wherever it stands. Counts below 0 (no "#", a marker at the very start) leave nothing.
std::string CutTail(std::string page) {
  if (text::Contains(page, "Top</a>")) {
    const int hash = text::FindLast(page, "#");
    page = text::Left(page, hash - 2);
    if (hash != -1) {
      const int table = text::FindLast(page, "</table>");
      page = text::Left(page, table - 2);
    }
  }
  const int notes = text::Find(page, ">注解</td>");
  if (notes != -1) page = text::Left(page, notes - 2);
  return page;
}

// Keeps the text that follows each tag. A tag followed directly by another tag leaves its own
// inner text behind ("td", "/div"), which the remnant deletions take care of; the text in front
// of the first "<" is always dropped.
std::string StripTags(std::string_view page) {
  std::string stripped;
  for (const std::string& piece : text::Split(page, "<")) {
    if (text::RemoveSpaces(piece).empty()) continue;
    const auto parts = text::Split(piece, ">");
    if (parts.size() == 2) {
      stripped += parts[1];
    } else if (text::Contains(piece, ">")) {
      stripped += text::Delete(piece, ">");
    }
  }
  return stripped;
}

// The first "&quot;" is the one that opens the library name. Without one, the first four bytes go.
std::string CutHead(std::string_view stripped) {
  const int k = text::Find(stripped, "&quot;") + 5;
  return text::Right(stripped, text::Length(stripped) - k);
}

// The order matters: "/" goes after the closing-tag remnants that need it ("/tr", "/table") and
// before "html" and "body", which are left of "/html" and "/body". Letter-only remnants are deleted
// as whole words only, so that names such as "nWidth" or "MulDiv" survive.
std::string DeleteRemnants(std::string reduced) {
  reduced = text::Delete(reduced, "&quot;", Case::Ignore);
  reduced = DeleteWord(reduced, "Alias");
  reduced = text::Delete(reduced, "/tr", Case::Ignore);
  reduced = text::Delete(reduced, "/table", Case::Ignore);
  reduced = text::Delete(reduced, "/center", Case::Ignore);
  reduced = DeleteWord(reduced, "div", Case::Ignore);
  reduced = text::Delete(reduced, "/", Case::Ignore);
  reduced = text::Delete(reduced, "align=\"", Case::Ignore);
  reduced = text::Delete(reduced, "\"p", Case::Ignore);
  reduced = text::Delete(reduced, "\"", Case::Ignore);
  reduced = DeleteWord(reduced, "td width", Case::Ignore);
  reduced = DeleteWord(reduced, "width", Case::Ignore);
  reduced = text::Delete(reduced, "=100%", Case::Ignore);
  reduced = DeleteWord(reduced, "html", Case::Ignore);
  reduced = DeleteWord(reduced, "body", Case::Ignore);
  reduced = DeleteWord(reduced, " right", Case::Ignore);
  return reduced;
}

}  // namespace

std::string ReducePage(std::string_view pageText) {
  std::string page = text::Delete(pageText, "\r\n");
  page = CutTail(std::move(page));
  const std::string stripped = StripTags(page);
  return text::Trim(DeleteRemnants(CutHead(stripped)));
}

}  // namespace velmora::convert
