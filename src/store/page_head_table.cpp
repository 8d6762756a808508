#include "store/page_head_table.h"

#include <algorithm>

#include "store/page_marks.h"
#include "text/text.h"

// Why the table finds what a search of the whole text finds. Every match of the key, name +
// marker, ends with a match of the marker. The searches match whole characters only, so when the
// marker stands in the key on a character start, and nowhere earlier in it (tested per name),
// the key's marker is one of the markers that a walk of the text from its start meets, and the
// name stands right before it. Each head's stretch begins on a character start, so a search in
// the stretch alone sees the characters a search of the whole text sees there. A match that began
// before its stretch would hold the stretch's first separator or marker whole inside the name,
// and a match across two stretches joined in a group would too; a name that holds either is left
// to the whole-text search. So the first match in the stretches is the first match in the text.
// A match also needs the byte before the marker to agree with the name's last byte, as lower case
// gives each, which sorts the heads into groups by that byte.

namespace velmora::store {
namespace {

using text::Case;

const int kMarkerLength = text::Length(kPageHeadMarker);
const int kSeparatorLength = text::Length(kPageSeparator);

unsigned char LastByteLowered(std::string_view stretch) {
  return static_cast<unsigned char>(text::ToLower(stretch).back());
}

bool Describes(const PageHeadTable& table, std::string_view text) {
  return table.textData == reinterpret_cast<std::uintptr_t>(text.data()) &&
         table.textSize == text.size();
}

// The key's marker must be the first one in it, on a character start, and the name must hold no
// separator.
bool TableCanDecide(std::string_view name, const std::string& key) {
  return !name.empty() &&
         text::Find(key, kPageHeadMarker, 1, Case::Ignore) == text::Length(name) + 1 &&
         text::Find(name, kPageSeparator, 1, Case::Ignore) == -1;
}

}  // namespace

PageHeadTable BuildPageHeadTable(std::string_view documentationText) {
  const std::string_view text = documentationText;
  PageHeadTable table;
  table.textData = reinterpret_cast<std::uintptr_t>(text.data());
  table.textSize = text.size();

  int separator = text::Find(text, kPageSeparator, 1, Case::Ignore);
  int previousMarker = -1;
  for (int marker = text::Find(text, kPageHeadMarker, 1, Case::Ignore); marker != -1;
       marker = text::Find(text, kPageHeadMarker, marker + kMarkerLength, Case::Ignore)) {
    int stretchStart = previousMarker == -1 ? 1 : previousMarker;
    while (separator != -1 && separator < marker) {
      stretchStart = separator;
      separator = text::Find(text, kPageSeparator, separator + kSeparatorLength, Case::Ignore);
    }
    previousMarker = marker;
    // A marker at the very start has no byte before it, so no name ends there.
    if (stretchStart == marker) continue;

    const std::string_view beforeMarker =
        text.substr(static_cast<std::size_t>(stretchStart - 1),
                    static_cast<std::size_t>(marker - stretchStart));
    PageHeadTable::Group& group = table.groups[LastByteLowered(beforeMarker)];
    // Separators and markers never overlap, so the first separator at or after this marker is
    // the first one after the page's start, where the lookup ends the page.
    group.heads.push_back(
        {group.stretches.size(), stretchStart, marker + kMarkerLength, separator});
    group.stretches.append(beforeMarker);
    group.stretches.append(kPageHeadMarker);
  }
  return table;
}

PageHeadHit FindPageHead(const PageHeadTable& table, std::string_view documentationText,
                         std::string_view name) {
  if (!Describes(table, documentationText)) return {};
  const std::string key = std::string(name) + std::string(kPageHeadMarker);
  if (!TableCanDecide(name, key)) return {};

  const PageHeadTable::Group& group = table.groups[LastByteLowered(name)];
  const int at = text::Find(group.stretches, key, 1, Case::Ignore);
  if (at == -1) return {true, -1, -1};
  const std::size_t offset = static_cast<std::size_t>(at - 1);
  const auto head = std::prev(
      std::upper_bound(group.heads.begin(), group.heads.end(), offset,
                       [](std::size_t o, const PageHeadTable::Head& h) { return o < h.stretch; }));
  const int position = head->stretchStart + static_cast<int>(offset - head->stretch);
  // Every match in a stretch ends with its marker; anything else is left to the whole-text search.
  if (position + text::Length(key) != head->pageStart) return {};
  return {true, position, head->pageEnd};
}

}  // namespace velmora::store
