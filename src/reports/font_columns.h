/// Samples of fonts, one to a line, set in columns.
#pragma once

#include <string>

#include "reports/report_writer.h"

namespace quilmar {

struct ColumnLayout {
  int Columns = 1;
  /// In twips: where the first column stands, and where every column starts.
  int ColumnLeft = 0;
  int ColumnTop = 0;
};

/// Takes over the writer's paging: a page is full when its last column is.
class FontColumns {
 public:
  FontColumns(ReportWriter& writer, const ColumnLayout& layout);

  /// Writes the font's name and size, in that font.
  void ColPrint(const std::string& font, double size);

 private:
  void NextColumn();

  ReportWriter& writer_;
  const ColumnLayout layout_;
  int currentColumn_ = 0;
};

}  // namespace quilmar
