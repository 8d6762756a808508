// FindPageText against the plain forward scan, over every name of the index, on the documentation
// built into the program. Both must give the same text for every name; the ratio of their times
// is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "embedded_documentation.h"
#include "platform/sodium/sodium_cipher.h"
#include "ratio_reporter.h"
#include "store/documentation.h"
#include "store/index_walk.h"
#include "text/text.h"

namespace {

struct Corpus {
  std::string text;
  std::vector<std::string> names;
};

const Corpus& TheCorpus() {
  static const Corpus corpus = [] {
    const velmora::app::EmbeddedData data = velmora::documentation::EmbeddedDocumentation();
    velmora::platform::SodiumCipher cipher;
    Corpus c;
    c.text = cipher.decrypt(data.documentationBlock, data.documentationPassword, 2);
    c.names = velmora::text::Split(velmora::store::ScanIndexText(c.text).cacheText, "|");
    // The names the index does not list are looked up too: the pages' own and some of none.
    c.names.push_back("apiindex");
    c.names.push_back("NoSuchFunction");
    return c;
  }();
  return corpus;
}

void BM_LiteralScan(benchmark::State& state) {
  const Corpus& c = TheCorpus();
  for (auto _ : state) {
    for (const std::string& name : c.names) {
      benchmark::DoNotOptimize(velmora::store::FindPageTextByLiteralScan(c.text, name));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.names.size()));
}
BENCHMARK(BM_LiteralScan)->Unit(benchmark::kMillisecond);

void BM_FindPageText(benchmark::State& state) {
  const Corpus& c = TheCorpus();
  for (auto _ : state) {
    for (const std::string& name : c.names) {
      benchmark::DoNotOptimize(velmora::store::FindPageText(c.text, name));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.names.size()));
}
BENCHMARK(BM_FindPageText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const Corpus& c = TheCorpus();
  if (c.text.empty()) {
    std::fprintf(stderr, "the embedded documentation does not decrypt\n");
    return 1;
  }
  for (const std::string& name : c.names) {
    if (velmora::store::FindPageText(c.text, name) !=
        velmora::store::FindPageTextByLiteralScan(c.text, name)) {
      std::fprintf(stderr, "FindPageText and the literal scan differ for %s\n", name.c_str());
      return 1;
    }
  }
  std::printf("%zu names, %zu bytes of documentation: same results for every name\n",
              c.names.size(), c.text.size());

  benchmark::Initialize(&argc, argv);
  velmora::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double literal = reporter.times["BM_LiteralScan"];
  const double fast = reporter.times["BM_FindPageText"];
  if (literal > 0 && fast > 0) {
    std::printf("FindPageText is %.1f times as fast as the literal scan\n", literal / fast);
  }
  return 0;
}
