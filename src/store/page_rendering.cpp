/*
 * Builds the HTML shown for a documentation page by a chain of text replacements, each working on
 * the result of the one before. The keyword pass takes the output of the basic pass as its input.
 * Both return new strings and keep nothing between calls.
 */
#include "store/page_rendering.h"

#include "store/page_marks.h"
#include "text/text.h"

namespace velmora::store {
namespace {

using text::Case;

constexpr std::string_view kHeadText = "<html><head>\r\n<meta http-equiv";
constexpr std::string_view kHttpEquiv = "http-equiv";
// The head rewrite applies only where the word opens the page's head, within its first 19 bytes.
constexpr int kHeadRewriteLimit = 19;

constexpr std::string_view kPlainPictureTag =
    "<img src=\"AngleArc.gif\" alt=\"AngleArc.gif (1417 字节)\"";
// What the name mark makes of the plain tag when the page's name is AngleArc.
constexpr std::string_view kMarkedPictureTag =
    "<img src=\"<font style='color:red;background-color:#ffff66'>AngleArc</font>.gif\" "
    "alt=\"<font style='color:red;background-color:#ffff66'>AngleArc</font>.gif (1417 字节)\"";

std::string RemoveMarkerRemnants(std::string page) {
  for (std::string_view remnant : {"开割", "割点", "开割点", "m^"}) {
    page = text::Delete(page, remnant, Case::Ignore);
  }
  return page;
}

std::string RewriteHead(std::string page) {
  const int p = text::Find(page, kHttpEquiv, 1, Case::Ignore);
  if (p < 1 || p > kHeadRewriteLimit) return page;
  // kHeadText ends with the word itself, so the copy resumes right after it: p = 13 gives offset
  // 12 + 10 = 22.
  return std::string(kHeadText) + page.substr(static_cast<std::size_t>(p - 1) + kHttpEquiv.size());
}

}  // namespace

std::string RenderPage(std::string_view pageHtml, std::string_view name) {
  std::string page = RemoveMarkerRemnants(std::string(pageHtml));
  page = RewriteHead(std::move(page));
  const std::string nameMark =
      std::string(kNameMarkOpen) + std::string(name) + std::string(kNameMarkClose);
  page = text::Replace(page, name, nameMark, Case::Ignore);
  // Must follow the name marking, which also puts its tags inside attribute values, here src and
  // alt.
  return text::Replace(page, kMarkedPictureTag, kPlainPictureTag, Case::Ignore);
}

std::string MarkKeyword(std::string_view renderedPage, std::string_view keyword) {
  const std::string keywordMark =
      std::string(kKeywordMarkOpen) + std::string(keyword) + std::string(kKeywordMarkClose);
  const std::string page = text::Replace(renderedPage, keyword, keywordMark, Case::Ignore);
  // The note goes in last, so the keyword marking never touches the note's own words.
  return text::Replace(page, kForwardLinkEnd, kSearchNote, Case::Ignore);
}

}  // namespace velmora::store
