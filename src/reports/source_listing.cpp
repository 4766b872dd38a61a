/*
 * Walks the source lines in scope and hands them to an output, either bare or laid out on pages.
 * Both listings share `ForEachLine`, which reports progress and stops on cancel or a write error,
 * and `AddSourceLine`, which numbers the line. The paged one also sets heading, page break and
 * font before each line, because the writer applies them when that line arrives. One string serves
 * as workspace for the whole run.
 */
#include "reports/source_listing.h"

#include <algorithm>
#include <string>

#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// A routine on its own is numbered from its first line. `room` is where the line is put together.
void AddSourceLine(const ReportJob& job, LineIndex line, std::string& room, ReportOutput& output) {
  const RunTables& tables = job.Tables;
  if (job.Browser.Criteria.Scope.RoutineOnly()) {
    room = ZeroPadded(tables.RoutineOffset(line));
    output.AddList(room.append(" ").append(tables.SourceText(line)));
  } else {
    output.AddList(tables.Listing.Line(line, room));
  }
}

template <typename Write>
void ForEachLine(const ReportJob& job, const ReportOutput& output, Write write) {
  const LineRange lines = job.Lines();
  for (LineIndex line = lines.Begin; line < lines.End && !job.Stopped(output); ++line) {
    // The line at hand counts as done: the first of 200 lines is passed on as 1 of 200, the last
    // as 200 of 200.
    job.Bar.Percent(PercentOf(line + 1 - lines.Begin, lines.End - lines.Begin));
    write(line);
  }
}

PageHeading ModuleHeading(const RunTables& tables, LineIndex line) {
  const Path& path = tables.FilePaths[tables.ModuleOf(line)];
  return {.PageTitle = Utf8ToAnsi(FileNameOf(path)),
          .HeadingLine1 = "Path:" + Utf8ToAnsi(PathOf(path)),
          .HeadingLine2 = FileInfoText(path)};
}

FontSpec Emphasised(FontSpec font) {
  // Text that is bold already gets italics, or a routine's first line would look like the rest.
  // The test must come before `Bold` is set.
  if (font.Bold) font.Italic = true;
  font.Bold = true;
  return font;
}

}  // namespace

void PrintSourceListing(const ReportJob& job, ReportOutput& output) {
  job.Bar.Begin("Printing Source Listing..");
  std::string room;
  ForEachLine(job, output, [&](LineIndex line) { AddSourceLine(job, line, room, output); });
}

PageHeading SourceHeading(const ReportJob& job) {
  PageHeading heading = ModuleHeading(job.Tables, job.Lines().Begin);
  if (const auto routine = job.Browser.Criteria.Scope.SelRoutine) {
    heading.PageTitle += " [" + job.Tables.RoutineNames[*routine] + "]";
  }
  return heading;
}

void FormatSourceListing(const ReportJob& job, ReportWriter& writer) {
  const RunTables& tables = job.Tables;
  const LineIndex firstLine = job.Lines().Begin;
  // Looks up the module of the first line, so the scope must not be empty here either.
  const PageHeading firstHeading = SourceHeading(job);
  const FontSpec& plain = job.Settings.Style.TextFont;
  const FontSpec emphasised = Emphasised(plain);

  job.Bar.Begin("Formatting Source Listing..");
  std::string room;
  ForEachLine(job, writer, [&](LineIndex line) {
    // The search relies on `ModuleStarts` being in ascending order, as the one below does on
    // `RoutineStarts`.
    const bool startsModule = std::ranges::binary_search(tables.ModuleStarts, line);
    if (job.Browser.Criteria.Scope.SelModule) {
      // The listing of one file has its path on every page.
      writer.SetHeading(firstHeading);
    } else if (startsModule && line != firstLine) {
      // The heading waits in the writer until the break is made by this module's first line. The
      // first line of the listing is left out, so it asks for no extra page.
      writer.SetHeading(ModuleHeading(tables, line));
      writer.BreakPage();
    }
    const bool startsRoutine = std::ranges::binary_search(tables.RoutineStarts, line);
    // A module's first line stays plain even if a routine starts there.
    writer.SetFont(startsRoutine && !startsModule ? emphasised : plain);
    AddSourceLine(job, line, room, writer);
  });
  // Leaves the writer neutral, so what is written next is not emphasised and its new pages do not
  // repeat the last module's title.
  writer.SetFont(plain);
  writer.SetHeading({});
}

}  // namespace quilmar
