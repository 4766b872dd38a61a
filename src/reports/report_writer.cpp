/*
 * Turns a stream of text lines into positioned records, page by page. `ZOPrintText` splits a line
 * to fit, `ZOPutLine` places each piece and notes when the page is full, and the next piece then
 * makes `NewPage` write the footer, open a page and write its header. The running height ties
 * these steps together: each line first moves it down and then stands there. Call `ZOStartDoc`
 * before the lines and `ZOEndDoc` after them.
 */
#include "reports/report_writer.h"

#include <algorithm>
#include <utility>

#include "platform/numbers.h"
#include "platform/twips.h"

namespace quilmar {
namespace {

/// How many lines before the footer's place a page is full.
constexpr int SpareLines = 4;

/// Whatever the settings file says, a third of the page is left to write on.
int MarginTwips(double inches, int pageExtent) {
  // On a page 12000 twips wide, 5 inches would be 7200 twips and is held to 4000. A negative
  // margin becomes 0.
  return RoundToInt(std::clamp(inches * TwipsPerInch, 0.0, pageExtent / 3.0));
}

}  // namespace

ReportWriter::ReportWriter(ReportDocument& document, const PageStyle& style,
                           const TextMetrics& metrics)
    : document_(document),
      style_(style),
      page_(metrics.Page()),
      topMargin_(MarginTwips(style.TopMargin, page_.PrintHeight)),
      leftMargin_(MarginTwips(style.LeftMargin, page_.PrintWidth)),
      textMeasure_(metrics.Measure(style.TextFont)),
      headerHeight_(metrics.Measure(style.HeaderFont).TextHeight),
      font_(style.TextFont),
      x_(leftMargin_) {}

void ReportWriter::ZOStartDoc(PageHeading heading) {
  // Copied before `heading` is moved from. Later headings can change the page title, but not the
  // name given to the document.
  docTitle_ = heading.PageTitle;
  heading_ = std::move(heading);
  if (!docTitle_.empty()) ZOPageHeader();
}

void ReportWriter::ZOEndDoc() {
  ZOPageFooter(pagingOn_);
  document_.FinishDocHeader(docTitle_, page_);
}

void ReportWriter::ZOPrintText(std::string_view text) {
  if (!wrapping_.WrapLines) {
    ZOPutLine(text);
    return;
  }
  // How many characters fit after `blanks` blanks, by width and by record. After 5 blanks a record
  // has 132 - 5 = 127 characters left.
  const auto fitting = [&](std::size_t blanks) -> std::size_t {
    if (blanks >= RecordTextWidth) return 0;
    const double room = UsableWidth() - static_cast<double>(blanks) * textMeasure_.Width(' ');
    return textMeasure_.Fitting(text.substr(0, RecordTextWidth - blanks), room);
  };
  // The first piece has no indent. If only the record limits it, a text of 300 characters becomes
  // pieces of 132, 127 and 41. An empty text puts no line.
  for (std::size_t indent = 0; !text.empty() && !error_; indent = wrapping_.WrapIndent) {
    std::size_t count = fitting(indent);
    if (count == 0) {
      // The line has to end somehow: first the indent gives way, then the margin.
      indent = 0;
      count = std::max<std::size_t>(fitting(0), 1);
    }
    ZOPutLine(std::string(indent, ' ').append(text.substr(0, count)));
    text.remove_prefix(count);
  }
}

void ReportWriter::ZOPutLine(std::string_view text) {
  if (pageBreakPending_) NewPage();
  // Taken after the page break, because the new header may have changed the line height.
  const int height = LineHeight();
  PutBelow(text, font_, height);
  pageBreakPending_ = pagingOn_ && runningY_ >= FooterPosition() - SpareLines * height;
}

void ReportWriter::ZOPageHeader() {
  MoveTo(leftMargin_, RoundToInt(topMargin_ / 2.0));
  if (!heading_.PageTitle.empty()) {
    if (!style_.HideHeadings) {
      // Set before the title is placed, since `LineHeight` uses it for the blank line below and
      // for the text lines that follow.
      appliedHeight_ = headerHeight_;
      PutBelow(heading_.PageTitle, style_.HeaderFont, headerHeight_);
    }
    PutBelow("", style_.TextFont, LineHeight());
  }
  if (heading_.HeadingLine1.empty()) return;
  appliedHeight_ = textMeasure_.TextHeight;
  PutBelow(heading_.HeadingLine1, style_.TextFont, LineHeight());
  if (!heading_.HeadingLine2.empty()) {
    PutBelow(heading_.HeadingLine2, style_.TextFont, LineHeight());
  }
  PutBelow("", style_.TextFont, LineHeight());
  // Cleared so that the next page shows the title alone, unless `SetHeading` is called again.
  heading_.HeadingLine1.clear();
  heading_.HeadingLine2.clear();
}

void ReportWriter::MoveTo(int x, int runningY) {
  x_ = x;
  runningY_ = runningY;
}

// A header font that is smaller than the text must not push the lines into one another.
int ReportWriter::LineHeight() const { return std::max(appliedHeight_, textMeasure_.TextHeight); }

void ReportWriter::NewPage() {
  pageBreakPending_ = false;
  // The footer has to come before `OpenPage`, as its number is the count of pages so far.
  ZOPageFooter(/*pageMark=*/true);
  document_.OpenPage();
  ZOPageHeader();
}

void ReportWriter::ZOPageFooter(bool pageMark) {
  const std::string text = "Page " + std::to_string(document_.PageCount());
  // With little or no margin, the line below the footer's place is off the sheet.
  const int lowest = page_.PrintHeight - textMeasure_.TextHeight;
  Store({.Y = std::min(FooterPosition() + LineHeight(), lowest),
         .X = (page_.PrintWidth - RoundToInt(textMeasure_.TextWidth(text))) / 2,
         .Font = style_.TextFont,
         .PageMark = pageMark,
         .Text = text});
}

void ReportWriter::PutBelow(std::string_view text, const FontSpec& font, int height) {
  runningY_ += height;
  Store({.Y = runningY_, .X = x_, .Font = font, .Text = std::string(text)});
}

void ReportWriter::Store(const ZOLine& line) {
  const std::error_code error = document_.Records().Store(line);
  // Keeps the first failure, which a later success must not hide.
  if (!error_) error_ = error;
}

}  // namespace quilmar
