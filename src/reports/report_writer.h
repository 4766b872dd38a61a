/// Lays the lines of a report out on pages, with their headers and footers.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/text_metrics.h"
#include "reports/document.h"
#include "reports/page_style.h"
#include "reports/report_output.h"

namespace quilmar {

/// What the next page header shows, in 8-bit text.
struct PageHeading {
  /// Stands on every page from then on.
  std::string PageTitle;
  /// Stand on that one page. The second is not printed without the first.
  std::string HeadingLine1;
  std::string HeadingLine2;
};

/// How a line that is too wide, or too long for a record, goes on.
struct Wrapping {
  /// Off, the line is cut instead.
  bool WrapLines = true;
  int WrapIndent = 5;
};

/// Writes one document. A page is closed only when a line is waiting for the next, so none is left
/// empty. Lines are as far apart as the font of the latest title or heading line is high. All
/// measures are in twips.
class ReportWriter : public ReportOutput {
 public:
  ReportWriter(ReportDocument& document, const PageStyle& style, const TextMetrics& metrics);

  /// Begins the first page, with a header if there is a title. That title names the document.
  void ZOStartDoc(PageHeading heading);
  /// Writes the last footer and finishes the document.
  void ZOEndDoc();

  /// Writes a line, wrapped between any two characters by the widths of the text font.
  void ZOPrintText(std::string_view text);
  /// Places a line as it is.
  void ZOPutLine(std::string_view text);
  /// Writes the header at the top of the current page.
  void ZOPageHeader();

  void AddList(std::string_view line) override { ZOPrintText(line); }
  std::error_code ReportError() const override { return error_; }

  void SetHeading(PageHeading heading) { heading_ = std::move(heading); }
  void SetWrapping(Wrapping wrapping) { wrapping_ = wrapping; }
  /// The font of the lines that follow; at first, the text font.
  void SetFont(const FontSpec& font) { font_ = font; }

  /// Closes the page with its footer, and writes the next one's header.
  void NewPage();
  /// The same, but only once there is a line for that page.
  void BreakPage() { pageBreakPending_ = true; }
  /// From now on no page counts as full. A break that is pending is still made.
  void StopPaging() { pagingOn_ = false; }

  /// The next line stands at `x`, one line below `runningY`.
  void MoveTo(int x, int runningY);
  /// Whether that line would still be above the footer.
  bool HasRoomForLine() const { return runningY_ + 3 * LineHeight() <= FooterPosition(); }

  int UsableWidth() const { return page_.PrintWidth - 2 * leftMargin_; }
  const FontMeasure& TextMeasure() const { return textMeasure_; }

 private:
  int LineHeight() const;
  int FooterPosition() const { return page_.PrintHeight - 2 * topMargin_; }
  void ZOPageFooter(bool pageMark);
  void PutBelow(std::string_view text, const FontSpec& font, int height);
  void Store(const ZOLine& line);

  ReportDocument& document_;
  const PageStyle style_;
  const PageArea page_;
  const int topMargin_;
  const int leftMargin_;
  const FontMeasure textMeasure_;
  const int headerHeight_;

  std::string docTitle_;
  PageHeading heading_;
  Wrapping wrapping_;
  FontSpec font_;
  /// The height of the latest title or heading line.
  int appliedHeight_ = 0;
  int x_;
  int runningY_ = 0;
  bool pageBreakPending_ = false;
  bool pagingOn_ = true;
  std::error_code error_;
};

}  // namespace quilmar
