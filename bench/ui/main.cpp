/// quilmar_window_bench: times the main window's work on a project. Each line of its output has,
/// between tabs, the work, its seconds, their limit as a multiple of T (see run.sh) and a note.

#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <QApplication>

#include "bench/console.h"
#include "bench/ui/browsing.h"
#include "bench/ui/cancel_watch.h"
#include "bench/ui/driver.h"
#include "platform/process.h"
#include "platform/ui/application.h"

namespace quilmar {
namespace {

constexpr const char* GoButton = "cmdNext";
constexpr const char* RunCancelButton = "Command10";
constexpr const char* ReportCancelButton = "Command1";

/// A cancelled run has stopped when it says so.
class WatchedPrompts : public ConsolePrompts {
 public:
  std::function<void()> OnCancelled;

  void Message(const std::string& text) override {
    if (OnCancelled && text == "User requested Cancel") {
      OnCancelled();
    } else {
      ConsolePrompts::Message(text);
    }
  }
};

void PrintRow(const char* work, double limit, const Timing& timing) {
  std::cout << work << '\t' << std::fixed << timing.Seconds << '\t' << limit << '\t' << timing.Note
            << '\n';
}

/// A figure of this process's memory, by its name in the kernel's status file.
long Kibibytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != name + ':') continue;
  long size = 0;
  status >> size;
  return size;
}

/// How far the resident memory rises while `action` runs.
long PeakGrowthInKibibytes(const std::function<void()>& action) {
  // Memory that earlier work has freed would hide the growth.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";  // Forgets the peak so far.
  const long before = Kibibytes("VmRSS");
  action();
  return Kibibytes("VmHWM") - before;
}

/// The time that the unluckiest press would take: its wait, and the stopping once it is seen.
Timing CancelTiming(double wait, double stopping) {
  const auto text = [](double seconds) { return std::to_string(std::lround(seconds * 1000)); };
  return {wait + stopping, text(wait) + " ms unseen, " + text(stopping) + " ms to stop"};
}

void TimeRuns(Driver& driver, WatchedPrompts& prompts) {
  std::optional<CancelWatch> watch(RunCancelButton);
  PrintRow("from Go to the browser", 1.5, {Timed([&] { driver.Click(GoButton); })});
  const double wait = watch->LongestWait();
  const int halfWay = watch->Pauses() / 2;

  // A run looks for events every few milliseconds, so one may end before the pause halfway
  // through the last; then Cancel is pressed in the first pause of the next.
  std::optional<double> stopping;
  for (const int pressAt : {halfWay, 0}) {
    driver.LeaveBrowser();
    watch.emplace(RunCancelButton, pressAt);
    prompts.OnCancelled = [&] { stopping = watch->SecondsSincePress(); };
    driver.Click(GoButton);
    prompts.OnCancelled = {};
    if (stopping) break;
  }
  if (!stopping) throw std::runtime_error("the run was not cancelled");
  PrintRow("CANCEL in a run", 1, CancelTiming(wait, *stopping));
}

void TimeBrowsing(const Driver& driver, const RunTables& tables) {
  const BrowsingTimes slowest = SlowestChanges(driver, tables);
  PrintRow("slowest change of category", 1, slowest.Category);
  PrintRow("slowest change of file", 1, slowest.File);
  PrintRow("slowest change of routine", 1, slowest.Routine);
  PrintRow("slowest change of view", 1, slowest.View);
  PrintRow("grid of the most used name", 1, slowest.Grid);
}

/// Makes the report twice, and cancels it early the second time.
Timing TimeReport(const Driver& driver, Driver::Output output, const char* cancelRow) {
  const bool preview = output == Driver::Output::Preview;
  std::optional<CancelWatch> watch(ReportCancelButton);
  Timing timing;
  const long growth = PeakGrowthInKibibytes([&] { timing.Seconds = driver.Report(output); });
  timing.Note = "memory +" + std::to_string(growth / 1024) + " MiB";
  if (preview) timing.Note += ", " + Driver::ClosePreview();
  const double wait = watch->LongestWait();

  watch.emplace(ReportCancelButton, watch->Pauses() / 8);
  driver.Report(output);
  PrintRow(cancelRow, 1, CancelTiming(wait, watch->SecondsSincePress()));
  if (preview) Driver::ClosePreview();
  return timing;
}

void Bench(const Path& project) {
  Console console;
  const Services& all = console.All();
  // The options of Console::Analyse.
  for (const char* key : {"OpLevel", "OneLetter", "Literals"}) {
    all.Ini.SetIniValue("Startup", key, "2");
  }
  WatchedPrompts prompts;
  Driver driver({all.ProgramFolder, all.Ini, all.Trace, prompts, all.Shell}, project);

  TimeRuns(driver, prompts);
  driver.LeaveBrowser();
  Timed([&] { driver.Click(GoButton); });

  const RunResult run = console.Analyse(project, Level::Intensive);
  if (run.Outcome != RunOutcome::Finished) throw std::runtime_error("the run failed");
  TimeBrowsing(driver, *run.Tables);

  PrintRow("both listings as a text report", 10,
           TimeReport(driver, Driver::Output::TextFile, "CANCEL in a text report"));
  PrintRow("both listings, to the first page", 40,
           TimeReport(driver, Driver::Output::Preview, "CANCEL in a previewed report"));
}

}  // namespace
}  // namespace quilmar

int main(int argc, char** argv) {
  quilmar::IgnoreFileSizeLimitSignal();
  const QApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: quilmar_window_bench PROJECT.vbp\n";
    return 2;
  }
  try {
    quilmar::ApplyProductStyle();
    quilmar::Bench(quilmar::FullPathName(argv[1]));
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
