// The text layer's whole-character searches against std::string_view's byte searches, over the
// documentation built into the program: every occurrence of a few keywords, forwards (respecting
// and ignoring case) and backwards. The ratios of the times are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "embedded_documentation.h"
#include "platform/sodium/sodium_cipher.h"
#include "text/text.h"

namespace {

using velmora::text::Case;

// Double-byte characters, ASCII words in either case, and the page separator.
const std::vector<std::string> kKeywords = {"窗",         "似",     "句柄",         "handle",
                                            "FindWindow", "<html>", "单文件分割点", "Long"};

const std::string& Documentation() {
  static const std::string text = [] {
    const velmora::app::EmbeddedData data = velmora::documentation::EmbeddedDocumentation();
    velmora::platform::SodiumCipher cipher;
    return cipher.decrypt(data.documentationBlock, data.documentationPassword, 2);
  }();
  return text;
}

int CountByteMatches(std::string_view text, std::string_view what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size())) {
    ++count;
  }
  return count;
}

int CountMatches(std::string_view text, std::string_view what, Case c) {
  int count = 0;
  for (int at = velmora::text::Find(text, what, 1, c); at != -1;
       at = velmora::text::Find(text, what, at + velmora::text::Length(what), c)) {
    ++count;
  }
  return count;
}

int CountByteMatchesBackwards(std::string_view text, std::string_view what) {
  int count = 0;
  for (std::size_t at = text.rfind(what); at != std::string_view::npos && at > 0;
       at = text.rfind(what, at - 1)) {
    ++count;
  }
  return count;
}

int CountMatchesBackwards(std::string_view text, std::string_view what) {
  int count = 0;
  for (int at = velmora::text::FindLast(text, what); at > 1;
       at = velmora::text::FindLast(text, what, at - 1)) {
    ++count;
  }
  return count;
}

void BM_StringViewFind(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& k : kKeywords) {
      benchmark::DoNotOptimize(CountByteMatches(Documentation(), k));
    }
  }
}
BENCHMARK(BM_StringViewFind)->Unit(benchmark::kMillisecond);

void BM_TextFind(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& k : kKeywords) {
      benchmark::DoNotOptimize(CountMatches(Documentation(), k, Case::Respect));
    }
  }
}
BENCHMARK(BM_TextFind)->Unit(benchmark::kMillisecond);

void BM_TextFindIgnoringCase(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& k : kKeywords) {
      benchmark::DoNotOptimize(CountMatches(Documentation(), k, Case::Ignore));
    }
  }
}
BENCHMARK(BM_TextFindIgnoringCase)->Unit(benchmark::kMillisecond);

void BM_StringViewRfind(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& k : kKeywords) {
      benchmark::DoNotOptimize(CountByteMatchesBackwards(Documentation(), k));
    }
  }
}
BENCHMARK(BM_StringViewRfind)->Unit(benchmark::kMillisecond);

void BM_TextFindLast(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& k : kKeywords) {
      benchmark::DoNotOptimize(CountMatchesBackwards(Documentation(), k));
    }
  }
}
BENCHMARK(BM_TextFindLast)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration beside the usual console output.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

void PrintRatio(RatioReporter& reporter, const char* what, const char* reference) {
  const double ours = reporter.times[what];
  const double plain = reporter.times[reference];
  if (ours > 0 && plain > 0) std::printf("%s takes %.2f times %s\n", what, ours / plain, reference);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string& text = Documentation();
  if (text.empty()) {
    std::fprintf(stderr, "the embedded documentation does not decrypt\n");
    return 1;
  }
  std::printf("%zu bytes of documentation\n", text.size());
  for (const std::string& k : kKeywords) {
    std::printf("%-16s (%zu bytes): %d byte matches, %d whole-character matches\n",
                velmora::text::ToLower(k).c_str(), k.size(), CountByteMatches(text, k),
                CountMatches(text, k, Case::Respect));
  }

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintRatio(reporter, "BM_TextFind", "BM_StringViewFind");
  PrintRatio(reporter, "BM_TextFindIgnoringCase", "BM_StringViewFind");
  PrintRatio(reporter, "BM_TextFindLast", "BM_StringViewRfind");
  return 0;
}
