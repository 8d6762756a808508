// The text layer's whole-character searches against std::string_view's byte searches, over the
// documentation built into the program: every occurrence of a few keywords, forwards (respecting
// and ignoring case) and backwards. The ratios of the times are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "built_documentation.h"
#include "ratio_reporter.h"
#include "text/text.h"

namespace {

using velmora::text::Case;

// Double-byte characters, ASCII words in either case, and the page separator.
const std::vector<std::string> kKeywords = {"窗",         "似",     "句柄",         "handle",
                                            "FindWindow", "<html>", "单文件分割点", "Long"};

const std::string& Documentation() {
  return velmora::bench::TheBuiltDocumentation().text;
}

// Goes on behind each match, so matches do not overlap: "aa" is counted twice in "aaaa". The
// keyword must not be empty, or the search would stay at the same offset forever. A match may
// begin on the second byte of a double-byte character.
int CountByteMatches(std::string_view text, std::string_view what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size())) {
    ++count;
  }
  return count;
}

// The same walk with the text layer's positions, which start at 1, with -1 for no match.
int CountMatches(std::string_view text, std::string_view what, Case c) {
  int count = 0;
  for (int at = velmora::text::Find(text, what, 1, c); at != -1;
       at = velmora::text::Find(text, what, at + velmora::text::Length(what), c)) {
    ++count;
  }
  return count;
}

// Steps back one byte from each match, not a whole keyword, so overlapping matches count here. The
// walk ends at offset 0, before at - 1 could wrap around to npos and start again from the end.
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
  // As positions start at 1, this is the counterpart of at > 0 in the byte search; it also ends
  // the loop on -1.
  for (int at = velmora::text::FindLast(text, what); at > 1;
       at = velmora::text::FindLast(text, what, at - 1)) {
    ++count;
  }
  return count;
}

// Counts every occurrence of every keyword in the documentation with one of the searches above.
template <class Count>
void BM_CountMatches(benchmark::State& state, Count count) {
  // One iteration runs through all the keywords, so the time is their sum.
  for (auto _ : state) {
    for (const std::string& k : kKeywords) benchmark::DoNotOptimize(count(Documentation(), k));
  }
}
// The second argument becomes the name after the slash, as in BM_CountMatches/StringViewFind, and
// main passes these names to PrintRatio.
BENCHMARK_CAPTURE(BM_CountMatches, StringViewFind, CountByteMatches)->Unit(benchmark::kMillisecond);
// The lambda fixes the case rule, because BM_CountMatches calls its counter with two arguments.
BENCHMARK_CAPTURE(BM_CountMatches, TextFind, [](std::string_view t, std::string_view w) {
  return CountMatches(t, w, Case::Respect);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountMatches, TextFindIgnoringCase,
                  [](std::string_view t, std::string_view w) {
                    return CountMatches(t, w, Case::Ignore);
                  })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountMatches, StringViewRfind, CountByteMatchesBackwards)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountMatches, TextFindLast, CountMatchesBackwards)
    ->Unit(benchmark::kMillisecond);

void PrintRatio(velmora::bench::RatioReporter& reporter, const std::string& what,
                const std::string& reference) {
  const double ratio = reporter.ratio("BM_CountMatches/" + what, "BM_CountMatches/" + reference);
  if (ratio > 0) {
    std::printf("%s takes %.2f times as long as %s\n", what.c_str(), ratio, reference.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Decrypts the documentation before any benchmark starts, so the first one does not pay for it.
  const std::string& text = Documentation();
  if (text.empty()) {
    std::fprintf(stderr, "the embedded documentation does not decrypt\n");
    return 1;
  }
  std::printf("%zu bytes of documentation\n", text.size());
  for (const std::string& k : kKeywords) {
    // Only the printed keyword is in lower case; both counts use it as written. Where the byte
    // count is higher, some byte matches do not fall on whole characters.
    std::printf("%-16s (%zu bytes): %d byte matches, %d whole-character matches\n",
                velmora::text::ToLower(k).c_str(), k.size(), CountByteMatches(text, k),
                CountMatches(text, k, Case::Respect));
  }

  benchmark::Initialize(&argc, argv);
  velmora::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Each search is set against the byte search of its own direction.
  PrintRatio(reporter, "TextFind", "StringViewFind");
  PrintRatio(reporter, "TextFindIgnoringCase", "StringViewFind");
  PrintRatio(reporter, "TextFindLast", "StringViewRfind");
  return 0;
}
