/// A report as pages: its records, and which of them make up each page.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/text_metrics.h"
#include "reports/record_store.h"

namespace quilmar {

struct ZODocHeader {
  /// 8-bit text of at most 48 characters.
  std::string Title;
  /// The page that the lines were placed for.
  PageArea Page;
};

/// Pages count from 0. There is always at least one.
class ReportDocument {
 public:
  RecordStore& Records() { return records_; }
  const RecordStore& Records() const { return records_; }

  /// The records that are stored from now on belong to a new page.
  void OpenPage() { pageStart_.push_back(records_.DocRecordCount()); }

  /// Completes the document, without a last page on which nothing was placed.
  void FinishDocHeader(std::string_view title, const PageArea& page);

  const ZODocHeader& Header() const { return header_; }
  int PageCount() const { return static_cast<int>(pageStart_.size()); }

  [[nodiscard]] std::error_code ReadPage(int page, std::vector<ZOLine>& lines) const;

 private:
  RecordStore records_;
  ZODocHeader header_;
  std::vector<int> pageStart_{0};
};

}  // namespace quilmar
