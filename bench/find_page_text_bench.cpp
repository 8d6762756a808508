// FindPageText with the table of page heads against the plain forward scan of the whole text, over
// every name of the index, "apiindex" and a name that no page has, on the documentation built into
// the program. Both must give the same text for every name; the ratio of their times is printed at
// the end. Each runs for seconds, many rounds over all the names, so the ratio holds still.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "built_documentation.h"
#include "ratio_reporter.h"
#include "store/documentation.h"
#include "store/page_head_table.h"

namespace {

using velmora::bench::TheBuiltDocumentation;

constexpr double kMinSeconds = 3.0;

const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = TheBuiltDocumentation().indexNames;
    n.push_back("apiindex");
    n.push_back("NoSuchFunction");
    return n;
  }();
  return names;
}

const velmora::store::PageHeadTable& Heads() {
  static const velmora::store::PageHeadTable heads =
      velmora::store::BuildPageHeadTable(TheBuiltDocumentation().text);
  return heads;
}

void BM_LiteralScan(benchmark::State& state) {
  const std::string& text = TheBuiltDocumentation().text;
  for (auto _ : state) {
    for (const std::string& name : Names()) {
      benchmark::DoNotOptimize(velmora::store::FindPageTextByLiteralScan(text, name));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Names().size()));
}
BENCHMARK(BM_LiteralScan)->MinTime(kMinSeconds)->Unit(benchmark::kMillisecond);

void BM_FindPageText(benchmark::State& state) {
  const std::string& text = TheBuiltDocumentation().text;
  for (auto _ : state) {
    for (const std::string& name : Names()) {
      benchmark::DoNotOptimize(velmora::store::FindPageText(Heads(), text, name));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Names().size()));
}
BENCHMARK(BM_FindPageText)->MinTime(kMinSeconds)->Unit(benchmark::kMillisecond);

// Building the table, once at start-up.
void BM_BuildPageHeadTable(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmora::store::BuildPageHeadTable(TheBuiltDocumentation().text));
  }
}
BENCHMARK(BM_BuildPageHeadTable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const std::string& text = TheBuiltDocumentation().text;
  if (text.empty()) {
    std::fprintf(stderr, "the embedded documentation does not decrypt\n");
    return 1;
  }
  for (const std::string& name : Names()) {
    if (velmora::store::FindPageText(Heads(), text, name) !=
        velmora::store::FindPageTextByLiteralScan(text, name)) {
      std::fprintf(stderr, "FindPageText and the literal scan differ for %s\n", name.c_str());
      return 1;
    }
  }
  std::printf("%zu names, %zu bytes of documentation: same results for every name\n",
              Names().size(), text.size());

  benchmark::Initialize(&argc, argv);
  velmora::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const std::string suffix = "/min_time:3.000";
  const double ratio = reporter.ratio("BM_LiteralScan" + suffix, "BM_FindPageText" + suffix);
  if (ratio > 0) std::printf("FindPageText is %.1f times as fast as the literal scan\n", ratio);
  return 0;
}
