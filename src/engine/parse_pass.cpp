#include "engine/parse_pass.h"

#include <algorithm>
#include <chrono>

#include "core/ordered_work.h"
#include "engine/module_header.h"
#include "engine/module_parser.h"
#include "engine/module_writer.h"
#include "engine/nesting_error.h"
#include "engine/pre_scan.h"
#include "engine/run_failure.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr int LinesBetweenChecks = 100;
/// Reading a file's lines takes a fraction of the time of recording them, so a few readers keep
/// well ahead of the parse.
constexpr int MostReaders = 3;
/// How far the readers may run ahead of the parse: enough to keep them busy through a few short
/// files, and few enough that the tokens of the files to come take little memory.
constexpr int FilesAheadPerReader = 2;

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
        keywords_(tables, trace_, notes.Modules),
        writer_(tables, workers),
        totalBytes_(std::max<std::int64_t>(totalBytes, 1)) {}

  StopRequest Run() {
    const std::vector<ModuleFacts> facts = Facts();
    // Each reader reads the lines of a file that is still to come, while this thread records those
    // of the file before. A file's reading takes the place of the one so many files before it,
    // which has been recorded by the time the reader may start.
    const int readers = std::min(workers_, MostReaders);
    const ReadingRules rules{tables_.Switches, tables_.Syntax, tables_.Options,
                             tables_.TranslateTable};
    readings_.resize(readers * FilesAheadPerReader);
    OrderedWork reading(
        static_cast<int>(facts.size()), readers,
        [&](int file, const std::atomic<bool>& stopped) {
          ReadModule(facts[file], rules, stopped, ReadingOf(file));
        },
        readers * FilesAheadPerReader);
    for (int file = 0; file < tables_.FileCount(); ++file) {
      const Path& path = tables_.FilePaths[file];
      reading.Await(file);
      if (const StopRequest stop = ParseFile(path); stop != StopRequest::None) {
        writer_.Finish();
        const bool aborted = stop == StopRequest::Abort;
        Report(aborted ? StopReason::Abort : StopReason::Cancel, {}, path);
        return stop;
      }
    }
    writer_.Finish();
    return StopRequest::None;
  }

 private:
  StopRequest ParseFile(const Path& path) {
    observer_.Banner2("Processing file " + std::to_string(tables_.ModuleCount() + 1) + " of " +
                      std::to_string(tables_.FileCount()));
    observer_.Banner(FileNameOf(path));
    if (const StopRequest stop = Poll(); stop != StopRequest::None) return stop;

    RequireFile(path);
    trace_.LineText = trace_.CurRoutine = {};
    const int module = tables_.ModuleCount();
    // Until now, what a report on a stop names may have come from the file before.
    if (module > 0) std::string().swap(notes_.Sources[module - 1].Bytes);
    SourceText& source = notes_.Sources[module];
    const std::string_view text = source.Bytes;

    ModuleParser parser(ReadingOf(module), text.size(), listed_, tables_, writer_, notes_, trace_,
                        keywords_, services_.User);
    // The lines that the module has listed go to the listing, however its parse ends.
    const auto handOver = [&] {
      writer_.EndModule(ReadingOf(module).Listing, parser.ListedLines());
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
           .HasControls = !tables_.FormControls[file].empty()});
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

  StopRequest Poll() {
    const StopRequest stop = observer_.Poll();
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
  KeywordReader keywords_;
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
