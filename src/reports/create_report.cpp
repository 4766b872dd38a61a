#include "reports/create_report.h"

#include "reports/cross_ref_listing.h"
#include "reports/source_listing.h"

namespace quilmar {
namespace {

constexpr std::string_view CancelledLine = "***Report Cancelled***";

}  // namespace

void QuickReport(const ReportJob& job, ReportOutput& output, std::string_view title) {
  if (!title.empty()) {
    output.AddList(title);
    output.AddList(" ");
  }
  if (job.Settings.ListsSource()) PrintSourceListing(job, output);
  if (job.Settings.PrintQuil && !job.Stopped(output)) PrintCrossRefListing(job, output);
  // Else the editor would show a part of the listing as if it were all. A file that could not be
  // written is thrown away, and needs no last line.
  if (job.Bar.Cancelled() && !output.ReportError()) output.AddList(CancelledLine);
}

void PagedReport(const ReportJob& job, ReportWriter& writer) {
  if (job.Settings.ListsSource()) {
    writer.ZOStartDoc(SourceHeading(job));
    FormatSourceListing(job, writer);
  } else {
    writer.ZOStartDoc({});
  }
  if (job.Settings.PrintQuil && !job.Stopped(writer)) FormatCrossRefListing(job, writer);
  CloseReport(writer, job.Stopped(writer) ? ReportEnd::Cancelled : ReportEnd::Complete);
}

void CloseReport(ReportWriter& writer, ReportEnd end) {
  writer.StopPaging();
  writer.ZOPutLine(end == ReportEnd::Cancelled ? CancelledLine : "***End of Report ***");
  writer.ZOEndDoc();
}

}  // namespace quilmar
