// The whole program in this process on the real Qt layer, as the GUI tests run it: under Xvfb when
// a display is there, else on Qt's offscreen platform.
// - The CPU time it spends on one full description search (mode 2, every index item), from the
//   press of the search button to the report in the balloon, against the same program idling for
//   as long. The time of the browser's own processes is counted too, from /proc.
// - The time a click on an index item takes, which shows the page.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gui_support.h"
#include "platform/qt/controls/qt_balloon_tip.h"
#include "platform/qt/controls/qt_control.h"
#include "platform/qt/qt_platform.h"
#include "program_run.h"

namespace {

using velmora::guitest::gbk;
using velmora::guitest::ProgramRun;

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// utime + stime of every process below this one (the browser's helpers), in milliseconds; the
// kernel counts them in clock ticks, so this is coarse.
double DescendantsCpuMs() {
  struct Stat {
    int parent = 0;
    double cpuMs = 0;
  };
  std::map<int, Stat> all;
  const double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return 0;
  while (dirent* entry = readdir(proc)) {
    const int pid = std::atoi(entry->d_name);
    if (pid <= 0) continue;
    std::ifstream file("/proc/" + std::string(entry->d_name) + "/stat");
    std::string line;
    if (!std::getline(file, line)) continue;
    const std::size_t close = line.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) continue;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    std::vector<std::string> f;
    while (fields >> field) f.push_back(field);
    if (f.size() < 13) continue;
    // After the name: state, ppid, ..., utime is the 12th field from here and stime the 13th.
    all[pid] =
        Stat{std::atoi(f[1].c_str()), (std::atof(f[11].c_str()) + std::atof(f[12].c_str())) * tick};
  }
  closedir(proc);
  const int self = getpid();
  double sum = 0;
  for (const auto& [pid, stat] : all) {
    for (int up = stat.parent; up > 1 && all.count(up) != 0; up = all[up].parent) {
      if (up == self) {
        sum += stat.cpuMs;
        break;
      }
    }
  }
  return sum;
}

struct CpuSample {
  double process;
  double descendants;
  std::chrono::steady_clock::time_point at;
};

CpuSample Sample() {
  return CpuSample{ProcessCpuMs(), DescendantsCpuMs(), std::chrono::steady_clock::now()};
}

// Runs the real event loop (not a test wait, which sleeps between passes) until `done` holds,
// looking every millisecond.
bool RunUntil(const std::function<bool()>& done, int deadlineMs) {
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(deadlineMs, &loop, [&] { loop.exit(1); });
  poll.start();
  return done() || loop.exec() == 0;
}

// Runs the same loop for a stretch of time with nothing to do.
void Idle(std::chrono::steady_clock::duration span) {
  const auto until = std::chrono::steady_clock::now() + span;
  RunUntil([&] { return std::chrono::steady_clock::now() >= until; }, 60000);
}

template <class W, class C>
W* WidgetOf(C* control) {
  return static_cast<W*>(static_cast<velmora::qt::QtControl<C>*>(control)->widget());
}

// One program, started once and showing the category index.
class Program {
 public:
  Program() {
    run_ = std::make_unique<ProgramRun>(temporary_.path(), program_.path());
    run_->start();
    ok_ = run_->waitUntilShown() &&
          run_->waitUntilShowing(QStringLiteral("Windows API 函数分类索引"));
    if (ok_) {
      auto& main = run_->world().main;
      main.modeCombo->setCurrent(2);  // 全部说明检索
    }
  }
  bool ok() const { return ok_; }
  ProgramRun& run() { return *run_; }

  // Presses the button and runs the loop until the report is up (a search without hits makes
  // none) and the controls are idle.
  bool Search(const std::string& keyword, bool reported, CpuSample& before, CpuSample& after) {
    auto& main = run_->world().main;
    main.keywordEdit->setText(keyword);
    auto& balloon = static_cast<velmora::qt::QtBalloonTip*>(main.balloonTip)->popupWidget();
    balloon.hide();
    auto* button = WidgetOf<QPushButton>(main.searchButton);
    auto* edit = WidgetOf<QLineEdit>(main.keywordEdit);
    before = Sample();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    const bool done = RunUntil(
        [&] {
          return balloon.isVisible() == reported && !run_->world().searchWorkerRunning.load() &&
                 button->text() == QStringLiteral("搜") && edit->isEnabled();
        },
        30000);
    after = Sample();
    return done;
  }

  // Clicks the index item `row` and gives the time the click takes, in milliseconds, or -1 when
  // no page was shown. The selection's handler shows the page before the click returns, so this
  // is the time to Tem.htm written and the few steps after it (the reload request, the history).
  double ClickIndexItem(int row) {
    auto& world = run_->world();
    auto* list = WidgetOf<QListWidget>(world.main.indexList);
    QListWidgetItem* item = list->item(row);
    if (item == nullptr) return -1;
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    const std::size_t shown = world.globals.pageHistory.size();
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return world.globals.pageHistory.size() == shown + 1 ? ms : -1;
  }

  int shownResults() { return WidgetOf<QListWidget>(run_->world().main.resultList)->count(); }

 private:
  QTemporaryDir temporary_;
  QTemporaryDir program_;
  std::unique_ptr<ProgramRun> run_;
  bool ok_ = false;
};

// Made in main, after the application object, and gone before it.
std::unique_ptr<Program> theProgram;

Program& TheProgram() {
  return *theProgram;
}

struct Spent {
  double process = 0;
  double descendants = 0;
  double wallMs = 0;
};
std::map<std::string, Spent> spentPerSearch;  // by benchmark name, for the summary

void Search(benchmark::State& state, const char* name, const char* utf8Keyword, bool reported) {
  Program& program = TheProgram();
  if (!program.ok()) {
    state.SkipWithError("the program did not start");
    return;
  }
  const std::string keyword = gbk(utf8Keyword);
  Spent total;
  for (auto _ : state) {
    CpuSample before{}, after{};
    if (!program.Search(keyword, reported, before, after)) {
      state.SkipWithError("the search did not end in time");
      return;
    }
    const double cpu = after.process - before.process;
    total.process += cpu;
    total.descendants += after.descendants - before.descendants;
    total.wallMs += std::chrono::duration<double, std::milli>(after.at - before.at).count();
    state.SetIterationTime(cpu / 1e3);
    Idle(std::chrono::milliseconds(50));  // lets the last paint settle apart from the next press
  }
  const auto n = static_cast<double>(state.iterations());
  Spent& per = spentPerSearch[name];
  per = {total.process / n, total.descendants / n, total.wallMs / n};
  state.counters["wall_ms"] = per.wallMs;
  state.counters["helpers_cpu_ms"] = per.descendants;
  state.counters["hits"] = program.shownResults();
}

// A click on an index item shows its page: the time the click takes, items spread over the whole
// index.
void BM_ClickIndexItem(benchmark::State& state) {
  Program& program = TheProgram();
  if (!program.ok()) {
    state.SkipWithError("the program did not start");
    return;
  }
  program.run().world().main.tabs->setCurrent(1);  // 英文索引
  const int count = program.run().world().main.indexList->count();
  int row = 0;
  std::vector<double> clicks;
  for (auto _ : state) {
    row = (row + 97) % count;
    const double ms = program.ClickIndexItem(row);
    if (ms < 0) {
      state.SkipWithError("the click showed no page");
      return;
    }
    clicks.push_back(ms);
    state.SetIterationTime(ms / 1e3);
    Idle(std::chrono::milliseconds(30));  // the browser loads the page meanwhile
  }
  std::sort(clicks.begin(), clicks.end());
  state.counters["median_ms"] = clicks[clicks.size() / 2];
  state.counters["slowest_ms"] = clicks.back();
}
BENCHMARK(BM_ClickIndexItem)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// A keyword that nearly every page holds (every declaration names its library), and one that no
// page holds, so that only the progress moves.
void BM_FullSearchManyHits(benchmark::State& state) {
  Search(state, "many hits (\"Lib\")", "Lib", true);
}
void BM_FullSearchNoHit(benchmark::State& state) {
  Search(state, "no hit", "无此关键字", false);
}
BENCHMARK(BM_FullSearchManyHits)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSearchNoHit)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir runtime;
  velmora::guitest::prepareGuiProcess(runtime.path());
  QApplication application(argc, argv);
  theProgram = std::make_unique<Program>();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
  for (const auto& [name, spent] : spentPerSearch) {
    // The bare baseline: the same program, the same event loop, nothing to do, as long.
    const CpuSample before = Sample();
    Idle(std::chrono::microseconds(static_cast<long>(spent.wallMs * 1000)));
    const CpuSample after = Sample();
    const double idle = after.process - before.process;
    std::printf(
        "%s: %.1f ms of CPU in the program from the press to the report (%.1f ms wall), "
        "%.1f ms in the browser's helper processes; idling as long costs %.1f ms, so the "
        "search costs %.1f times the idle program\n",
        name.c_str(), spent.process, spent.wallMs, spent.descendants, idle,
        idle > 0 ? spent.process / idle : 0.0);
  }
  theProgram.reset();
  return 0;
}
