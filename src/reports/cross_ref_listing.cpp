#include "reports/cross_ref_listing.h"

#include <string>

#include "platform/code_page.h"
#include "platform/fixed_text.h"
#include "platform/text.h"
#include "reports/cross_ref_entry.h"
#include "reports/cross_ref_layout.h"

namespace quilmar {
namespace {

constexpr const char* ColumnHeading =
    "Data Element        Count ..References to lines in the Quilmar-generated source listing";
constexpr int BannerWidth = 86;

std::string ColumnUnderline() { return "------------        ----- " + std::string(65, '-'); }

/// The first line of the browser's caption, without the count that it starts with.
std::string CaptionText(const BrowserSnapshot& browser) {
  std::string_view caption = TrimLeft(browser.ListCaption);
  while (!caption.empty() && IsDigit(caption.front())) caption.remove_prefix(1);
  return Utf8ToAnsi(TakeLine(caption));
}

std::string PageTitle(const BrowserSnapshot& browser) {
  const Criteria& criteria = browser.Criteria;
  std::string title(Trim(CaptionText(browser)));
  if (criteria.DefinitionsView() || criteria.UnrefView()) title += " [Definitions only]";
  if (criteria.ValueView()) title += " [Value Assignments only] ";
  return title;
}

void WriteEntries(const ReportJob& job, const LineBreaker& breaker, ReportOutput& output) {
  const BrowserSnapshot& browser = job.Browser;
  const CrossRefEntries entries(
      job.Tables, browser, job.Settings.SuppressUsage ? Contexts::Suppressed : Contexts::Shown);

  job.Status("Formatting Output...");
  job.Bar.Begin("Formatting Cross-Reference Listing..");
  const auto count = static_cast<int>(browser.Entries.size());
  for (int i = 0; i < count && !job.Stopped(output); ++i) {
    if (job.Settings.prfsel && i != browser.CurrentEntry) continue;
    job.Bar.Percent(PercentOf(i, count));
    const CrossRefEntry entry = entries.FormatCrossRefEntry(browser.Entries[i]);
    if (!entry.References.empty()) WriteEntry(entry, breaker, output);
  }
  job.Status("");
}

}  // namespace

void PrintCrossRefListing(const ReportJob& job, ReportOutput& output) {
  output.AddList(" ");
  if (!job.Settings.prfsel) {
    const std::string stars(BannerWidth, '*');
    output.AddList(stars);
    output.AddList("*" + CenterText(CaptionText(job.Browser), BannerWidth - 2) + "*");
    output.AddList(stars);
    output.AddList(" ");
  }
  output.AddList(ColumnHeading);
  output.AddList(ColumnUnderline());
  WriteEntries(job, TextBreaker(), output);
}

void FormatCrossRefListing(const ReportJob& job, ReportWriter& writer) {
  writer.SetHeading({PageTitle(job.Browser), ColumnHeading, ColumnUnderline()});
  if (job.Settings.ListsSource()) {
    writer.BreakPage();
  } else {
    writer.ZOPageHeader();
  }
  writer.SetWrapping({.WrapLines = false});
  WriteEntries(job, PageBreaker(writer.TextMeasure(), writer.UsableWidth()), writer);
}

}  // namespace quilmar
