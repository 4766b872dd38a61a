/// What the listings of one report are made from, and whom they keep informed.
#pragma once

#include <functional>
#include <string>

#include "browser/snapshot.h"
#include "core/progress.h"
#include "engine/run_tables.h"
#include "reports/report_output.h"
#include "reports/report_settings.h"

namespace quilmar {

using StatusLine = std::function<void(const std::string& text)>;

struct ReportJob {
  const RunTables& Tables;
  const BrowserSnapshot& Browser;
  const ReportSettings& Settings;
  Progress& Bar;
  StatusLine Status;

  LineRange Lines() const { return Browser.Criteria.Scope.Lines(Tables); }

  /// Whether the report is to end here, cancelled or failed.
  bool Stopped(const ReportOutput& output) const { return output.ReportError() || Bar.Cancelled(); }
};

}  // namespace quilmar
