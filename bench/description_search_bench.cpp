// A full description search over the built documentation, modes 0 to 2, as the worker runs it
// (SearchDescriptions on the in-memory platform, so no painting is counted), against the same
// search with the plain lookup (no table of page heads: each name is searched for in the whole
// text) and against a plain single pass over the documentation that tests every page once. All
// three must list the same hits. With --every_character it first runs the search for every
// distinct character of the documentation as the keyword, in each mode, and compares its hits with
// those the loop gives over each name's page as the plain lookup finds it (the search as it was
// before the table).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "built_documentation.h"
#include "ratio_reporter.h"
#include "search/description_search.h"
#include "search/search_button.h"
#include "store/documentation.h"
#include "store/page_head_table.h"
#include "store/page_marks.h"
#include "text/text.h"
#include "unit/store/loaded_world.h"

namespace {

using velmora::bench::TheBuiltDocumentation;
using velmora::text::Case;
using Names = std::vector<std::string>;

constexpr std::string_view kParameterCell = ">参数表</td>";

struct Search {
  std::string keyword;
  int mode;
};
// A word of the descriptions, one of the parameter tables and one of the markup, each in its mode.
const Search kSearches[] = {{"窗口", 0}, {"句柄", 1}, {"Lib", 2}};

// The program's world on the in-memory platform, its index filled as at start-up, with or
// without the table of page heads that the loading builds.
struct SearchWorld {
  explicit SearchWorld(bool withTable) {
    const auto& built = TheBuiltDocumentation();
    for (const std::string& name : built.indexNames) w.indexList().addItem(name);
    w.world.globals.documentationText = built.text;
    if (withTable) {
      w.world.pageHeads = velmora::store::BuildPageHeadTable(w.world.globals.documentationText);
    }
  }
  Names run(const Search& search) {
    auto& main = w.world.main;
    main.keywordEdit->setText(search.keyword);
    main.modeCombo->setCurrent(search.mode);
    velmora::search::SetSearchButton(w.world, velmora::search::kSearchRunning);
    velmora::search::SearchDescriptions(w.world);
    Names hits;
    for (int i = 0; i < main.resultList->count(); ++i) hits.push_back(main.resultList->itemText(i));
    return hits;
  }
  velmora::testing::LoadedWorld w;
};

bool IsHit(std::string_view page, const std::string& keyword, int mode) {
  const std::vector<std::string> parts = velmora::text::Split(page, kParameterCell);
  if (parts.size() != 2) return false;
  const std::string searched = mode == 0 ? parts[0] : mode == 1 ? parts[1] : parts[0] + parts[1];
  return velmora::text::Find(searched, keyword, 1, Case::Ignore) != -1;
}

// The reference: one walk over the pages in the order they stand, then the index order.
Names SinglePass(const Search& search) {
  const auto& built = TheBuiltDocumentation();
  const std::string_view text = built.text;
  const std::string_view marker = velmora::store::kPageHeadMarker;
  const std::string_view separator = velmora::store::kPageSeparator;
  std::set<std::string> found;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t head = text.find(marker, start);
    const std::size_t end = text.find(separator, start);
    if (head == std::string_view::npos || end == std::string_view::npos) break;
    const std::string_view page = text.substr(head + marker.size(), end - head - marker.size());
    if (IsHit(page, search.keyword, search.mode)) {
      found.emplace(text.substr(start, head - start));
    }
    start = end + separator.size();
  }
  Names hits;
  for (const std::string& name : built.indexNames) {
    if (found.count(name) != 0) hits.push_back(name);
  }
  return hits;
}

void BM_SearchDescriptions(benchmark::State& state) {
  SearchWorld world(true);
  const Search& search = kSearches[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(world.run(search));
}
BENCHMARK(BM_SearchDescriptions)->DenseRange(0, 2)->MinTime(1.0)->Unit(benchmark::kMillisecond);

void BM_SearchWithLiteralLookups(benchmark::State& state) {
  SearchWorld world(false);
  const Search& search = kSearches[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(world.run(search));
}
BENCHMARK(BM_SearchWithLiteralLookups)
    ->DenseRange(0, 2)
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

void BM_SinglePass(benchmark::State& state) {
  const Search& search = kSearches[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(SinglePass(search));
}
BENCHMARK(BM_SinglePass)->DenseRange(0, 2)->MinTime(1.0)->Unit(benchmark::kMillisecond);

}  // namespace

// Every character of the text once, in the order they first stand; a lead byte takes the next byte
// with it.
std::vector<std::string> DistinctCharacters(std::string_view text) {
  std::vector<std::string> characters;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte >= 0x81 && byte <= 0xFE && i + 1 < text.size() ? 2 : 1;
    std::string character(text.substr(i, length));
    if (seen.insert(character).second) characters.push_back(std::move(character));
    i += length;
  }
  return characters;
}

// The description search with the table against the same loop over the pages the plain lookup
// gives, for every distinct character in modes 0 to 2. Returns the number of differing lists.
int CompareEveryCharacter() {
  const auto& built = TheBuiltDocumentation();
  std::vector<std::string> plainPages;
  for (const std::string& name : built.indexNames) {
    plainPages.push_back(velmora::store::FindPageTextByLiteralScan(built.text, name));
  }
  SearchWorld world(true);
  const std::vector<std::string> characters = DistinctCharacters(built.text);
  int differing = 0;
  for (const std::string& character : characters) {
    for (int mode = 0; mode <= 2; ++mode) {
      Names before;
      for (std::size_t i = 0; i < plainPages.size(); ++i) {
        if (IsHit(plainPages[i], character, mode)) before.push_back(built.indexNames[i]);
      }
      if (world.run({character, mode}) != before) ++differing;
    }
  }
  std::printf("%zu distinct characters as keywords, modes 0 to 2: %d hit lists differ\n",
              characters.size(), differing);
  return differing;
}

int main(int argc, char** argv) {
  const auto& built = TheBuiltDocumentation();
  if (built.text.empty()) {
    std::fprintf(stderr, "the embedded documentation does not decrypt\n");
    return 1;
  }
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--every_character") {
      if (CompareEveryCharacter() != 0) return 1;
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      break;
    }
  }
  SearchWorld world(true);
  SearchWorld literal(false);
  for (int i = 0; i < 3; ++i) {
    const Names program = world.run(kSearches[i]);
    if (program != literal.run(kSearches[i]) || program != SinglePass(kSearches[i])) {
      std::fprintf(stderr, "the three searches differ in mode %d\n", kSearches[i].mode);
      return 1;
    }
    std::printf("mode %d: %zu hits of %zu index names, the same in every way\n", kSearches[i].mode,
                program.size(), built.indexNames.size());
  }

  benchmark::Initialize(&argc, argv);
  velmora::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (int i = 0; i < 3; ++i) {
    const std::string arg = "/" + std::to_string(i) + "/min_time:1.000";
    const std::string search = "BM_SearchDescriptions" + arg;
    std::printf(
        "mode %d: the search takes %.1f ms; the literal lookups take %.1f times as long; the "
        "search takes %.1f times the single pass\n",
        kSearches[i].mode, reporter.time(search),
        reporter.ratio("BM_SearchWithLiteralLookups" + arg, search),
        reporter.ratio(search, "BM_SinglePass" + arg));
  }
  return 0;
}
