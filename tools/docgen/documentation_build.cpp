/*
 * Turns the content into one long text of pages, with one check before and two after. The caller
 * runs CheckContent, AssembleDocumentation, CheckDocumentation and CheckConversions in that order
 * and goes on only while the lists of problems stay empty, so a later step may lean on the rules
 * of the earlier ones. A check gathers its findings in a local Reporter instead of stopping at the
 * first, and keeps no state between calls. The last two checks put the finished pages through the
 * program's own lookup, rendering and converter.
 */
#include "documentation_build.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "convert/convert.h"
#include "page_html.h"
#include "page_order.h"
#include "remark_prose.h"
#include "store/documentation.h"
#include "store/page_marks.h"
#include "store/page_rendering.h"
#include "text/text.h"

namespace velmora::docgen {
namespace {

using store::kPageHeadMarker;
using store::kPageSeparator;
using text::Case;

// Plain range tests also work for the negative char values of GBK bytes, which std::isalnum would
// not accept without a cast.
bool IsIdentifierChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsIdentifier(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), IsIdentifierChar);
}

// `word` stands in `text` with no identifier character on either side. The walk goes by whole
// GBK characters, so the trail byte of a double-byte character is never taken for a letter.
bool HoldsWholeWord(const std::string& text, const std::string& word) {
  if (word.empty()) return false;
  bool previousIsIdentifier = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = text::CharacterLength(text, i);
    // Case counts here: looking for "As" finds "x As Long" but neither "as" nor "Ask".
    if (!previousIsIdentifier && text::MatchesAt(text, i, word, Case::Respect)) {
      const std::size_t end = i + word.size();
      if (end >= text.size() || !IsIdentifierChar(text[end])) return true;
    }
    // A double-byte character counts as no identifier character, so a word directly after a
    // Chinese character is still a whole word.
    previousIsIdentifier = length == 1 && IsIdentifierChar(text[i]);
    i += length;
  }
  return false;
}

// Texts that the program removes from every page it shows, or that mark the page boundaries.
constexpr std::string_view kStripped[] = {kPageHeadMarker, kPageSeparator, "开割", "割点", "m^"};

struct Reporter {
  std::vector<Problem> problems;
  void operator()(const std::string& file, const std::string& page, const std::string& rule) {
    problems.push_back({file, page, rule});
  }
};

void CheckStripped(Reporter& report, const std::string& file, const std::string& page,
                   const std::string& field, const std::string& value) {
  for (std::string_view bad : kStripped) {
    // One finding is enough for a field, so the loop ends at the first hit.
    if (text::Contains(value, bad, Case::Ignore)) {
      report(file, page,
             "the field '" + field +
                 "' holds a page marker or a text the program strips from pages (.htm^...^, "
                 "the page separator, or the fragments of them)");
      return;
    }
  }
}

void CheckConverterWords(Reporter& report, const FunctionPage& f, const std::string& field,
                         const std::string& value) {
  // Two words cover the three headings in the message, because 类型及说明 itself contains 说明.
  for (std::string_view word : {std::string_view("说明"), std::string_view("参数表")}) {
    if (text::Contains(value, word)) {
      report(f.file, f.name,
             "the field '" + field +
                 "' holds one of the section headings the converter cuts at (说明, 参数表, "
                 "类型及说明)");
      return;
    }
  }
  if (HoldsWholeWord(value, "As")) {
    report(f.file, f.name,
           "the field '" + field + "' holds the word As, which the converter splits at");
  }
}

}  // namespace

std::vector<Problem> CheckContent(const Content& content) {
  Reporter report;
  // Every page name, ignoring case, with the file that first used it.
  std::map<std::string, std::string> names;
  // Holds the names as spelled, while `names` holds them in lower case. Clashes ignore case, but
  // related names must match exactly.
  std::set<std::string> exact;
  auto addName = [&](const std::string& file, const std::string& name) {
    if (name.empty()) return;
    if (!IsIdentifier(name)) {
      report(file, name, "a page name may hold only ASCII letters, digits and underscores");
    }
    // emplace keeps the first entry, so a third page of the same name is also reported against the
    // first file.
    const auto [it, added] = names.emplace(text::ToLower(name), file);
    if (!added) {
      report(file, name,
             "the page name is not unique ignoring case: " + it->second + " has it too");
    }
    // A name that was just reported is entered too, so links to it do not raise a second problem.
    exact.insert(name);
  };
  addName(content.index.file, content.index.name);
  for (const CategoryPage& c : content.categories) addName(c.file, c.name);
  for (const FunctionPage& f : content.functions) addName(f.file, f.name);

  std::set<std::string> listed;
  for (const std::string& key : content.index.categories) {
    // A category listed twice would be laid out twice, since AssembleDocumentation walks this same
    // list.
    if (!listed.insert(key).second) {
      report(content.index.file, content.index.name, "the category " + key + " is listed twice");
    }
    const bool hasPage = std::any_of(content.categories.begin(), content.categories.end(),
                                     [&](const CategoryPage& c) { return c.name == key; });
    if (!hasPage) {
      report(content.index.file, content.index.name,
             "the category " + key + " has no page in content/categories");
    }
  }
  for (const CategoryPage& c : content.categories) {
    // Assembly reaches categories only through the index's list, so an unlisted one would be
    // missing from the text.
    if (!listed.count(c.name)) {
      report(c.file, c.name, "the category is not listed in content/apiindex.toml");
    }
    CheckStripped(report, c.file, c.name, "title", c.title);
    CheckStripped(report, c.file, c.name, "description", c.description);
  }
  CheckStripped(report, content.index.file, content.index.name, "title", content.index.title);
  CheckStripped(report, content.index.file, content.index.name, "description",
                content.index.description);

  for (const FunctionPage& f : content.functions) {
    if (!f.category.empty() && !listed.count(f.category)) {
      report(f.file, f.name, "the category " + f.category + " is not a listed category");
    }
    if (f.folder != f.category) {
      report(f.file, f.name, "the page must lie in the folder of its category");
    }
    for (const std::string& r : f.related) {
      // The finished link is compared with page names by exact spelling, so "arc" does not stand
      // for a page named "Arc".
      if (!exact.count(r)) report(f.file, f.name, "the related name " + r + " names no page");
    }
    if (!f.picture.empty()) {
      // Without a match AssembleDocumentation passes a null picture, and the page comes out with
      // no image tag.
      const bool found = std::any_of(content.pictures.begin(), content.pictures.end(),
                                     [&](const Picture& p) { return p.name == f.picture; });
      if (!found)
        report(f.file, f.name, "the picture " + f.picture + " is not in content/pictures");
      // The page writes this text into the alt attribute unescaped, where a quote would end the
      // attribute early.
      if (text::Contains(f.pictureAlt, "\"") || text::Contains(f.pictureAlt, "<")) {
        report(f.file, f.name, "the field 'picture_alt' must not hold \" or <");
      }
    }
    if (!IsIdentifier(f.entry)) {
      report(f.file, f.name, "the entry must be an export name (ASCII letters, digits, _)");
    }
    // The declaration takes the library name unescaped between two &quot; references, so markup
    // characters would reach the HTML as they are.
    if (f.library.empty() || f.library.find_first_of("\"<>&, ") != std::string::npos) {
      report(f.file, f.name, "the library must be a DLL name without quotes, markup or spaces");
    }
    // The notes, which follow the parameter table on the page, get this check but not the one for
    // converter words.
    const std::pair<const char*, const std::string*> texts[] = {
        {"description", &f.description}, {"return_value", &f.returnValue}, {"notes", &f.notes}};
    for (const auto& [field, value] : texts) CheckStripped(report, f.file, f.name, field, *value);
    CheckConverterWords(report, f, "description", f.description);
    CheckConverterWords(report, f, "return_value", f.returnValue);
    for (const Param& p : f.params) {
      if (!IsIdentifier(p.name)) {
        report(f.file, f.name, "the parameter name '" + p.name + "' is not an identifier");
      }
      if (!IsIdentifier(p.type)) {
        report(f.file, f.name, "the type of parameter " + p.name + " is not a type name");
      }
      CheckStripped(report, f.file, f.name, "param.description", p.description);
      CheckConverterWords(report, f, "param.description", p.description);
      // The inner loop includes the parameter itself: the description of `x` may not say "x" as a
      // word either, though "xy" passes.
      for (const Param& other : f.params) {
        if (HoldsWholeWord(p.description, other.name)) {
          report(f.file, f.name,
                 "the description of parameter " + p.name + " holds the parameter name " +
                     other.name + " as a word, which the converter would take for its row");
        }
      }
    }
  }
  return report.problems;
}

BuiltDocumentation AssembleDocumentation(const Content& content) {
  std::vector<BuiltPage> byCategoryOrder;
  byCategoryOrder.push_back(
      {content.index.file, content.index.name, IndexPageHtml(content.index, content), false, 0});
  // The order comes from the index's list, not from the order in which the pages were read.
  for (const std::string& key : content.index.categories) {
    for (const CategoryPage& c : content.categories) {
      if (c.name == key) {
        byCategoryOrder.push_back({c.file, c.name, CategoryPageHtml(c, content), false, 0});
      }
    }
  }
  // A second pass over the same list puts all category pages ahead of the first function page.
  for (const std::string& key : content.index.categories) {
    for (const FunctionPage* f : FunctionsOf(content, key)) {
      // Points into `content` and stays null when the page has no picture.
      const Picture* picture = nullptr;
      for (const Picture& p : content.pictures) {
        if (p.name == f->picture) picture = &p;
      }
      // The flag and the parameter count are kept for CheckConversions, which has only the built
      // pages to go by.
      byCategoryOrder.push_back(
          {f->file, f->name, FunctionPageHtml(*f, picture), true, f->params.size()});
    }
  }

  std::vector<std::string> names;
  for (const BuiltPage& p : byCategoryOrder) names.push_back(p.name);
  BuiltDocumentation built;
  // A name and its marker also occur at the end of a longer name and its marker: "Arc.htm^" stands
  // inside "AngleArc.htm^". A scan for Arc must therefore meet Arc's own page first.
  for (const std::string& name : PlaceTailsFirst(names)) {
    const auto it = std::find_if(byCategoryOrder.begin(), byCategoryOrder.end(),
                                 [&](const BuiltPage& p) { return p.name == name; });
    // The iterator is used without a test, so PlaceTailsFirst must return only names it was given,
    // none more often than given. Erasing the moved page keeps its emptied entry from being found
    // again.
    built.pages.push_back(std::move(*it));
    byCategoryOrder.erase(it);
  }
  // The text is joined only once the order is final, so `pages` and `text` agree.
  for (const BuiltPage& p : built.pages) {
    built.text += p.name;
    built.text += kPageHeadMarker;
    built.text += p.html;
    built.text += kPageSeparator;
  }
  return built;
}

std::vector<Problem> CheckDocumentation(const BuiltDocumentation& built) {
  Reporter report;
  std::set<std::string> names;
  for (const BuiltPage& p : built.pages) names.insert(p.name);

  for (std::size_t i = 0; i < built.pages.size(); ++i) {
    const BuiltPage& p = built.pages[i];
    // The fields were checked singly, but joined pieces, or a field such as the summary that
    // CheckContent does not test, could still form a marker.
    if (text::Contains(p.html, kPageSeparator, Case::Ignore) ||
        text::Contains(p.html, kPageHeadMarker, Case::Ignore)) {
      report(p.file, p.name, "the page's HTML holds PageSeparator or PageHeadMarker");
    }
    // Positions count from 1: "<html>", "<head>" and "<meta " take six bytes each, 18 in all, so
    // http-equiv starts at 19.
    if (text::Left(p.html, 6) != "<html>" ||
        text::Find(p.html, "http-equiv", 1, Case::Ignore) != 19) {
      report(p.file, p.name, "the page does not begin with <html> and http-equiv at byte 19");
    }
    // Comparing the whole HTML shows whether the lookup stopped at this page or at an earlier one
    // whose name ends the same way.
    if (store::FindPageTextByLiteralScan(built.text, p.name) != p.html) {
      std::string earlier = "an earlier page";
      for (std::size_t j = 0; j < i; ++j) {
        const std::string& n = built.pages[j].name;
        // There is no break, so the message names the last of several earlier pages that match.
        if (IsTailIgnoringCase(n, p.name)) earlier = "page " + n;
      }
      report(p.file, p.name,
             "looking the name up does not find the page's own text: it is the case-ignoring "
             "tail of " +
                 earlier + ", placed before it");
    }
    // Every link leads to a page, to a history step or to the top of the page.
    int at = 1;
    for (;;) {
      at = text::Find(p.html, "href=\"", at);
      if (at == -1) break;
      // The search text href=" is six bytes long. With `at` 10, the target Arc.htm starts at 16,
      // its closing quote is at 23, and Mid takes 7 bytes.
      const int open = at + 6;
      const int close = text::Find(p.html, "\"", open);
      const std::string target = text::Mid(p.html, open, close - open);
      // Must come before the `continue` below, or a history link would be found again without end.
      at = close;
      if (target == "#" || target == "后退.htm" || target == "前进.htm") continue;
      const std::vector<std::string> parts = text::Split(target, ".htm");
      // Arc.htm has to give the single part "Arc", which must be a page name as spelled. A bare
      // "Arc" fails for want of the ending.
      if (parts.size() != 1 || text::Right(target, 4) != ".htm" || !names.count(parts[0])) {
        report(p.file, p.name, "the link to " + target + " names no page");
      }
    }
  }
  return report.problems;
}

std::vector<Problem> CheckConversions(const BuiltDocumentation& built) {
  Reporter report;
  for (const BuiltPage& p : built.pages) {
    // A declaration without parameters has nothing between its parentheses, which the converter
    // always answers with its message; there is nothing to check on such a page.
    if (!p.isFunction || p.params == 0) continue;
    // The page exactly as the program shows it from the index.
    const std::string shown = store::RenderPage(p.html, p.name);
    // Starts empty for each page, so a message from one page is not blamed on the next.
    std::string message;
    const std::string declaration = convert::ConvertDeclaration(
        shown, [&message](const std::string& text, int) { message = text; });
    // The tests form a chain from the coarsest failure to the finest, so a page gets at most one
    // problem here.
    if (!message.empty()) {
      report(p.file, p.name,
             "the declaration converter cannot take the page apart (it shows a message)");
    } else if (text::Contains(declaration, "无法读取")) {
      if (std::getenv("VELMORA_DOCGEN_DEBUG"))
        std::fprintf(stderr, "%s\n%s\n", shown.c_str(), declaration.c_str());
      report(p.file, p.name,
             "the declaration converter cannot match every parameter's description (a remark "
             "stays a placeholder)");
    } else if (static_cast<std::size_t>(text::Split(declaration, "    .参数 ").size()) !=
               p.params + 1) {
      report(p.file, p.name, "the declaration converter gives another count of parameters");
    } else if (const std::string problem = RemarkProblem(declaration); !problem.empty()) {
      // RemarkProblem's answer is the rule text itself, and an empty answer means there is no
      // problem.
      report(p.file, p.name, problem);
    }
  }
  return report.problems;
}

}  // namespace velmora::docgen
