#include "ui/navigation.h"

#include <optional>

#include "store/page_history.h"
#include "store/page_marks.h"
#include "store/page_renderer.h"
#include "text/text.h"

namespace velmora::ui {
namespace {

using text::Case;

// The page name a link leads to, or nothing when the address names no page.
std::optional<std::string> LinkTarget(const std::string& address) {
  const std::vector<std::string> parts = text::Split(address, "\\");
  if (parts.size() < 2) return std::nullopt;
  const std::string& last = parts.back();
  if (last == store::kTempPageFileName) return std::nullopt;
  const std::vector<std::string> pieces = text::Split(last, ".htm");
  if (pieces.size() != 1 || pieces.front().empty()) return std::nullopt;
  std::string name = pieces.front();
  // A page shown from search results, or the page of a name the target contains, carries its marks
  // inside link targets too; the lookup wants the plain name.
  for (std::string_view half : {store::kKeywordMarkOpen, store::kKeywordMarkClose,
                                store::kNameMarkOpen, store::kNameMarkClose}) {
    name = text::Delete(name, half, Case::Ignore);
  }
  return name;
}

}  // namespace

void StepHistory(app::World& world, const std::string& direction) {
  const std::string& entry = store::MoveHistoryPosition(world.globals, direction);
  store::ShowPage(world, entry, {.doNotRecord = true});
}

void OnMenuBack(app::World& world) {
  StepHistory(world, store::kStepBack);
}
void OnMenuForward(app::World& world) {
  StepHistory(world, store::kStepForward);
}
void OnMenuBackToIndex(app::World& world) {
  store::ShowPage(world, store::kIndexPageName);
}

void OnCategoryLinkClicked(app::World& world, const std::string& eventName) {
  store::ShowPage(world, eventName);
}

void OnBrowserNavigate(app::World& world) {
  const std::string address = world.main.browser->address();
  // Only what follows the temporary folder tells a step: the folder's own path may hold the words
  // too, and the page file's address must never count as one.
  const std::string folder = world.platform.folders.temporaryFolder();
  const std::string_view link = std::string_view(address).starts_with(folder)
                                    ? std::string_view(address).substr(folder.size())
                                    : std::string_view(address);
  if (text::Contains(link, store::kStepForward)) return StepHistory(world, store::kStepForward);
  if (text::Contains(link, store::kStepBack)) return StepHistory(world, store::kStepBack);
  const std::optional<std::string> name = LinkTarget(address);
  if (!name) return;
  store::ShowPage(world, *name);
}

}  // namespace velmora::ui
