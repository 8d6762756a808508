// ShowPage, from the name of an index item to Tem.htm written, over every index name and
// "apiindex" on the built documentation, on the in-memory platform and, where the Qt layer is
// built, with real files in a temporary folder. The plain reference writes each page's stored
// text to the same file with the same file operations.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "built_documentation.h"
#include "ratio_reporter.h"
#include "store/documentation.h"
#include "store/page_head_table.h"
#include "store/page_renderer.h"
#include "unit/store/loaded_world.h"
#ifdef VELMORA_BENCH_REAL_FILES
#include "real_files.h"
#endif

namespace {

using velmora::bench::TheBuiltDocumentation;

std::vector<std::string> PageNames() {
  std::vector<std::string> names = TheBuiltDocumentation().indexNames;
  names.push_back("apiindex");
  return names;
}

// The program's world on the in-memory platform, or on it with the Qt layer's files.
class ShowWorld {
 public:
  // Both kinds start from the in-memory platform in w_; with realFiles only the file and folder
  // services are exchanged, so the two kinds differ in nothing else. Without the Qt layer the
  // argument has no effect.
  explicit ShowWorld(bool realFiles) {
    auto& fake = w_.fake;
    velmora::platform::FileSystem* files = &fake.files;
    velmora::platform::Folders* folders = &fake.folders;
#ifdef VELMORA_BENCH_REAL_FILES
    if (realFiles) {
      real_ = std::make_unique<velmora::bench::RealFiles>();
      files = &real_->files();
      folders = &real_->folders();
    }
#else
    (void)realFiles;
#endif
    platform_ = std::make_unique<velmora::platform::Platform>(
        velmora::platform::Platform{fake.toolkit, fake.win32, *files, *folders, fake.cipher,
                                    fake.clipboard, fake.starter, fake.threads});
    world_ = std::make_unique<velmora::app::World>(*platform_, velmora::app::EmbeddedData{});
    // The new world works on the main window controls set up in w_, so w_ must live as long as
    // world_.
    world_->main = w_.world.main;
    world_->globals.documentationText = TheBuiltDocumentation().text;
    // The table is built from the world's own text, so the text must be assigned first.
    world_->pageHeads = velmora::store::BuildPageHeadTable(world_->globals.documentationText);
  }
  velmora::app::World& world() {
    return *world_;
  }
  velmora::platform::FileSystem& files() {
    return world_->platform.files;
  }

 private:
  // The order of the members matters: they are destroyed from the last to the first, so world_
  // goes before platform_, and both go before the real files and the in-memory services they were
  // built on.
  velmora::testing::LoadedWorld w_;
#ifdef VELMORA_BENCH_REAL_FILES
  std::unique_ptr<velmora::bench::RealFiles> real_;
#endif
  std::unique_ptr<velmora::platform::Platform> platform_;
  std::unique_ptr<velmora::app::World> world_;
};

// One iteration is a pass over all the names, so the reported time is for the whole set and main
// divides it by the number of pages. The world and its table are made before the loop and are not
// timed.
void ShowEveryPage(benchmark::State& state, bool realFiles) {
  ShowWorld w(realFiles);
  const std::vector<std::string> names = PageNames();
  for (auto _ : state) {
    for (const std::string& name : names) {
      velmora::store::ShowPage(w.world(), name, {.doNotRecord = true});
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}

// Each page's stored text, looked up beforehand, written to Tem.htm as it stands.
void WriteEveryPlainPage(benchmark::State& state, bool realFiles) {
  // The lookups and the path are done before the timed loop, which leaves just opening, writing
  // and closing. Each page overwrites the one before it, as all go to one path.
  ShowWorld w(realFiles);
  std::vector<std::string> pages;
  for (const std::string& name : PageNames()) {
    pages.push_back(velmora::store::FindPageTextByLiteralScan(TheBuiltDocumentation().text, name));
  }
  const std::string path = velmora::store::TempPageFilePath(w.world());
  for (auto _ : state) {
    for (const std::string& page : pages) {
      const int file = w.files().openForRewrite(path);
      w.files().writeText(file, page);
      w.files().close(file);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pages.size()));
}

// The argument picks the files: 0 for the in-memory ones, 1 for real ones.
void BM_ShowPage(benchmark::State& state) {
  ShowEveryPage(state, state.range(0) != 0);
}
void BM_WritePlainPage(benchmark::State& state) {
  WriteEveryPlainPage(state, state.range(0) != 0);
}
#ifdef VELMORA_BENCH_REAL_FILES
// Bounds both the registered arguments and the summary loop in main, so kind 1 is never run or
// reported where there are no real files to use.
constexpr int kLastFileKind = 1;
#else
constexpr int kLastFileKind = 0;
#endif
// The argument and the minimum time become part of the benchmark's name, for example
// BM_ShowPage/0/min_time:1.000. main puts the same name together to find the times, so a change
// here needs one there.
BENCHMARK(BM_ShowPage)->DenseRange(0, kLastFileKind)->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlainPage)
    ->DenseRange(0, kLastFileKind)
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The slowest single page, shown a few times each, in milliseconds.
double SlowestPageMs(bool realFiles, std::string& slowest) {
  ShowWorld w(realFiles);
  double worst = 0;
  for (const std::string& name : PageNames()) {
    // The best of five runs stands for a page, which drops delays from other work on the machine:
    // runs of 0.9, 0.2 and 0.3 ms count as 0.2. The worst of these bests is returned, and on a tie
    // the first page keeps its place.
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
      const double start = NowMs();
      velmora::store::ShowPage(w.world(), name, {.doNotRecord = true});
      best = std::min(best, NowMs() - start);
    }
    if (best > worst) {
      worst = best;
      slowest = name;
    }
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  // This first call also decrypts the documentation, which keeps that work out of the measured
  // times.
  if (TheBuiltDocumentation().text.empty()) {
    std::fprintf(stderr, "the embedded documentation does not decrypt\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  velmora::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double pages = static_cast<double>(PageNames().size());
  for (int kind = 0; kind <= kLastFileKind; ++kind) {
    const std::string arg = "/" + std::to_string(kind) + "/min_time:1.000";
    const char* files = kind == 0 ? "in-memory files" : "real files";
    std::string slowest;
    const double worst = SlowestPageMs(kind != 0, slowest);
    // The times are in milliseconds, the unit set at registration, and cover a whole pass: 50 ms
    // over 200 pages would print as 0.250 ms a page.
    std::printf(
        "%s: ShowPage takes %.3f ms a page on average, %.1f times writing the stored page; the "
        "slowest page, %s, takes %.3f ms\n",
        files, reporter.time("BM_ShowPage" + arg) / pages,
        reporter.ratio("BM_ShowPage" + arg, "BM_WritePlainPage" + arg), slowest.c_str(), worst);
  }
  return 0;
}
