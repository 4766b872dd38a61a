#include "reports/document.h"

namespace quilmar {
namespace {

constexpr std::size_t TitleWidth = 48;

}  // namespace

void ReportDocument::FinishDocHeader(std::string_view title, const PageArea& page) {
  if (PageCount() > 1 && pageStart_.back() == records_.DocRecordCount()) pageStart_.pop_back();
  header_ = {.Title = std::string(title.substr(0, TitleWidth)), .Page = page};
  // Should the file not take the last records, they are read from memory.
  static_cast<void>(records_.Flush());
}

std::error_code ReportDocument::ReadPage(int page, std::vector<ZOLine>& lines) const {
  const int pageEnd = page + 1 < PageCount() ? pageStart_[page + 1] : records_.DocRecordCount();
  return records_.Read(pageStart_[page], pageEnd, lines);
}

}  // namespace quilmar
