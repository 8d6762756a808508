#include "search/keyword_search.h"

#include <string>

#include "search/description_search.h"
#include "search/occurrence_search.h"
#include "search/search_button.h"
#include "store/page_renderer.h"
#include "text/text.h"

namespace velmora::search {
namespace {

void StartDescriptionWorker(app::World& world) {
  // Marked before the start, so that a worker which ends at once never finds its end overwritten.
  // A worker that could not be started has ended too: the controls stay as they are until the
  // next press turns the button back, and the press after that can search again.
  world.searchWorkerRunning.store(true);
  if (!world.platform.threads.startThread([&world] { SearchThreadEntry(world); })) {
    world.searchWorkerRunning.store(false);
  }
}

}  // namespace

void StartSearch(app::World& world) {
  auto& main = world.main;
  if (text::RemoveSpaces(main.keywordEdit->text()).empty()) return;
  // A stop was asked for and the worker has not ended yet: one worker at a time.
  if (world.searchWorkerRunning.load() && SearchButtonIdle(world)) return;

  world.globals.searchKeyword = main.keywordEdit->text();
  main.keywordEdit->setDisabled(true);
  if (SearchButtonIdle(world)) {
    SetSearchButton(world, kSearchRunning);
    if (main.modeCombo->current() == kOccurrenceMode) {
      FindNextOccurrence(world);
    } else {
      StartDescriptionWorker(world);
    }
  } else {
    SetSearchButton(world, kSearchIdle);
  }
  main.progressBar->setPosition(0);
}

void OnKeywordKeyPressed(app::World& world, std::int32_t key) {
  if (key == platform::kEnterKeyCode) StartSearch(world);
}

void OnResultItemSelected(app::World& world) {
  platform::ListBox& results = *world.main.resultList;
  const std::string name = results.itemText(results.selectedIndex());
  store::ShowPage(world, name, {.markKeyword = true});
}

void SearchThreadEntry(app::World& world) {
  SearchDescriptions(world);
}

}  // namespace velmora::search
