#include "engine/parse_pass.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "core/ordered_work.h"
#include "engine/keyword_reader.h"
#include "engine/module_entry.h"
#include "engine/module_header.h"
#include "engine/module_parser.h"
#include "engine/module_scan.h"
#include "engine/module_writer.h"
#include "engine/nesting_error.h"
#include "engine/pre_scan.h"
#include "engine/run_failure.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr int LinesBetweenChecks = 100;
/// Each reader reads and scans a file, which takes several times as long as the run's thread takes
/// to enter the scan; beyond this many, the readers only slow one another down.
constexpr int MostReaders = 12;
/// How far the readers may run ahead of the parse: enough that a long file is mostly read by the
/// time the parse has taken the short ones before it, and few enough that the readings of the
/// files to come take little memory. More readers, each fewer files ahead, serve the parse sooner
/// for the same memory.
constexpr int FilesAheadPerReader = 2;
/// While the parse waits for a file's scan, the user can still stop it.
constexpr std::chrono::milliseconds WaitBetweenPolls{5};

std::string ClockText(std::chrono::steady_clock::duration elapsed) {
  const std::chrono::hh_mm_ss time(std::chrono::duration_cast<std::chrono::seconds>(elapsed));
  return ZeroPadded(time.hours().count(), 2) + ":" + ZeroPadded(time.minutes().count(), 2) + ":" +
         ZeroPadded(time.seconds().count(), 2);
}

class ParsePass {
 public:
  ParsePass(RunTables& tables, PassNotes& notes, std::int64_t totalBytes, int workers,
            const Services& services, RunObserver& observer)
      : workers_(workers),
        tables_(tables),
        notes_(notes),
        services_(services),
        observer_(observer),
        names_(tables),
        borrowed_(BorrowedInProject(tables.TranslateTable, notes.Modules)),
        scanRules_{tables.Options, tables.TranslateTable, tables.Syntax, names_, borrowed_},
        writer_(tables, notes, workers,
                static_cast<std::size_t>(std::max<std::int64_t>(totalBytes, 0))),
        totalBytes_(std::max<std::int64_t>(totalBytes, 1)) {}

  StopRequest Run() {
    const StopRequest stop = ParseAll();
    ReleaseRooms();
    return stop;
  }

 private:
  StopRequest ParseAll() {
    files_ = Facts();
    // Each reader reads and scans a file that is still to come, while this thread enters the scan
    // of the file before into the tables. A file's reading and scan take the place of those so
    // many files before it, which have been entered by the time the reader may start.
    const int readerCount = std::min(workers_, MostReaders);
    const ReadingRules rules = ReadingRulesOf();
    readings_.resize(readerCount * FilesAheadPerReader);
    scans_.resize(readings_.size());
    OrderedWork readers(
        static_cast<int>(files_.size()), readerCount,
        [&](int file, const std::atomic<bool>& stopped) {
          ReadAndScanModule(ScanFactsOf(files_[file], file), rules, scanRules_, stopped,
                            ReadingOf(file), ScanOf(file));
        },
        readerCount * FilesAheadPerReader);
    for (int file = 0; file < tables_.FileCount(); ++file) {
      const Path& path = tables_.FilePaths[file];
      // Named before its reading is awaited, so that the screen tells which file the run waits for.
      observer_.Banner2("Processing file " + std::to_string(file + 1) + " of " +
                        std::to_string(tables_.FileCount()));
      observer_.Banner(FileNameOf(path));
      StopRequest stop = AwaitReading(readers, file);
      if (stop == StopRequest::None) stop = ParseFile(path);
      if (stop != StopRequest::None) {
        writer_.Finish();
        const bool aborted = stop == StopRequest::Abort;
        Report(aborted ? StopReason::Abort : StopReason::Cancel, {}, path);
        return stop;
      }
    }
    // The writer's last batches take a while yet, and the tables grow meanwhile.
    ReleaseRooms();
    writer_.Finish();
    return StopRequest::None;
  }

  /// The readers' rooms are most of what their threads have taken from their heaps, which would
  /// keep the memory after the rooms are freed: the threads' next work takes far less. This thread
  /// frees nothing else meanwhile, since the room at the end of its heap is the tables'. The
  /// writer's workers may still be entering the last batches, and free the modules' records as
  /// they go: most of those lie on the readers' heaps, but the modules' numbers come from this
  /// thread's. The rooms that came and went during the parse left free pages all over the readers'
  /// heaps, which a worker gives back.
  void ReleaseRooms() {
    if (workers_ <= 1 || readings_.empty()) return;
    {
      const GivingBackRoom givingBack;
      readings_.clear();
      scans_.clear();
    }
    RunAside(GiveFreePagesBack, workers_);
  }

  StopRequest AwaitReading(OrderedWork& readers, int file) {
    while (!readers.AwaitFor(file, WaitBetweenPolls)) {
      const StopRequest stop = Heeded(observer_.PollWhileWaiting());
      if (stop != StopRequest::None) return stop;
    }
    return StopRequest::None;
  }

  StopRequest ParseFile(const Path& path) {
    if (const StopRequest stop = Poll(); stop != StopRequest::None) return stop;

    RequireFile(path);
    trace_.LineText = trace_.CurRoutine = {};
    const int module = tables_.ModuleCount();
    SourceText& source = notes_.Sources[module];
    const std::string_view text = source.Bytes;

    RescanWhereNeeded(module);
    ModuleScan& scan = ScanOf(module);
    ModuleReading& reading = ReadingOf(module);
    ModuleEntry entry(tables_, trace_, module, reading, scan, listed_, numbers_, names_,
                      definedProjects_);
    ModuleParser parser(reading, text.size(), listed_, tables_, notes_, trace_, services_.User,
                        entry);
    // What the module has recorded and listed goes to the tables, however its parse ends.
    const auto handOver = [&] {
      writer_.EndModule(scan.Records, numbers_, entry.StepsEntered(), reading.Listing,
                        parser.ListedLines());
      listed_ += parser.ListedLines();
    };
    try {
      while (parser.ParseLine()) {
        if (tables_.TotalLines % LinesBetweenChecks != 0) continue;
        ShowProgress(bytesDone_ + static_cast<std::int64_t>(text.size() - parser.BytesLeft()));
        if (const StopRequest stop = Poll(); stop != StopRequest::None) {
          handOver();
          return stop;
        }
      }
    } catch (const NestingError& error) {
      handOver();
      writer_.Finish();
      GiveUp(error, path, parser.FileLine());
    } catch (...) {
      handOver();
      throw;
    }
    handOver();
    bytesDone_ += std::ssize(text);
    tables_.FileDigests.push_back(source.Digest);
    if (parser.RecordsInFile() == 0) {
      services_.Trace.TraceLog("No records processed for " + Utf8ToAnsi(FileNameOf(path)), true);
    }
    return StopRequest::None;
  }

  ModuleReading& ReadingOf(int file) { return readings_[file % readings_.size()]; }

  ReadingRules ReadingRulesOf() const {
    return {tables_.Switches, tables_.Syntax, tables_.Options, tables_.TranslateTable};
  }
  ModuleScan& ScanOf(int file) { return scans_[file % scans_.size()]; }

  ScanFacts ScanFactsOf(const ModuleFacts& file, ModuleIndex module) const {
    return {.File = file, .Notes = notes_.Modules[module], .Module = module};
  }

  /// A scan that took a project's name for a prefix has to be done again where a module before
  /// has a variable of that name, now that the tables tell.
  void RescanWhereNeeded(ModuleIndex module) {
    if (!ScanOf(module).AssumedProjectNamesFree || definedProjects_.empty()) return;
    ScanFacts facts = ScanFactsOf(files_[module], module);
    facts.DefinedProjectNames = definedProjects_;
    // The tokens went with the scan, so the file is read again.
    const std::atomic<bool> running = false;
    ReadAndScanModule(facts, ReadingRulesOf(), scanRules_, running, ReadingOf(module),
                      ScanOf(module));
  }

  /// What the readers of the files need to know, taken before any of them starts.
  std::vector<ModuleFacts> Facts() const {
    std::vector<ModuleFacts> facts;
    for (int file = 0; file < tables_.FileCount(); ++file) {
      const Path& path = tables_.FilePaths[file];
      const std::string_view text = notes_.Sources[file].Bytes;
      const bool formLike = IsFormLike(path);
      facts.push_back(
          {.Text = text,
           .File = path,
           .FormLike = formLike,
           .ClassHeader = !formLike && HasVersionHeader(text) && !tables_.ClassNames[file].empty(),
           .HasControls = !tables_.FormControls[file].empty(),
           .LineEnds = notes_.Sources[file].LineEnds});
    }
    return facts;
  }

  /// One odd file must not end the program, so the run ends as one whose file has gone.
  [[noreturn]] void GiveUp(const NestingError& error, const Path& path, int line) {
    Report(StopReason::Error, {error.what(), NestingError::Number}, path);
    throw RunFailure(error.Message() + "\r\nLine " + std::to_string(line) + " of " + path.string());
  }

  void ShowProgress(std::int64_t bytesRead) {
    // A file may have grown since its size was taken.
    const auto percent = static_cast<int>(std::min(bytesRead, totalBytes_) * 100 / totalBytes_);
    observer_.UpdateBar(percent,
                        "Total Records(" + std::to_string(tables_.TotalLines) + "), elapsed(" +
                            ClockText(std::chrono::steady_clock::now() - startTime_) + ")");
  }

  StopRequest Poll() { return Heeded(observer_.Poll()); }

  /// Tells the user that the run stops, where it does.
  StopRequest Heeded(StopRequest stop) {
    if (stop != StopRequest::None) services_.User.Message("User requested Cancel");
    return stop;
  }

  void Report(StopReason reason, const PassError& error, const Path& path) {
    services_.Trace.TraceLog(StopReport(reason, error, trace_, path, tables_),
                             reason != StopReason::Cancel);
  }

  const int workers_;
  RunTables& tables_;
  PassNotes& notes_;
  std::vector<ModuleReading> readings_;
  const Services& services_;
  RunObserver& observer_;
  PassTrace trace_;
  const NameFacts names_;
  const std::vector<KeywordRow> borrowed_;
  const ScanRules scanRules_;
  /// Each file's facts, for its reader and for a scan that is done again.
  std::vector<ModuleFacts> files_;
  std::vector<ModuleScan> scans_;
  ScanNumbers numbers_;
  /// The project names, by their numbers in `names_`, that the modules so far define variables
  /// of.
  std::vector<int> definedProjects_;
  ModuleWriter writer_;
  /// The lines of the listing that the modules parsed so far have.
  LineIndex listed_ = 0;
  const std::int64_t totalBytes_;
  std::int64_t bytesDone_ = 0;
  const std::chrono::steady_clock::time_point startTime_ = std::chrono::steady_clock::now();
};

}  // namespace

StopRequest ParseFiles(RunTables& tables, PassNotes& notes, std::int64_t totalBytes, int workers,
                       const Services& services, RunObserver& observer) {
  return ParsePass(tables, notes, totalBytes, workers, services, observer).Run();
}

}  // namespace quilmar
