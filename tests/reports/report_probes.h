/// Ways for a test to see what a report has written.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/document.h"
#include "reports/report_output.h"

namespace quilmar {

// Copies each line, because a view need not outlive the call, and reports success throughout.
struct CollectedLines : ReportOutput {
  void AddList(std::string_view line) override { Lines.emplace_back(line); }
  std::error_code ReportError() const override { return {}; }

  std::vector<std::string> Lines;
};

// Uses EXPECT because ASSERT cannot leave a function that returns a value; after a failed read the
// caller gets whatever was filled in.
inline std::vector<ZOLine> PageRecords(const ReportDocument& document, int page) {
  std::vector<ZOLine> records;
  EXPECT_FALSE(document.ReadPage(page, records));
  return records;
}

inline std::vector<std::string> PageTexts(const ReportDocument& document, int page) {
  std::vector<std::string> texts;
  for (const ZOLine& record : PageRecords(document, page)) texts.push_back(record.Text);
  return texts;
}

}  // namespace quilmar
