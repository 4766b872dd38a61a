/// The whole of a report: the listings that the settings ask for, from first line to last.
#pragma once

#include <string_view>

#include "reports/report_job.h"
#include "reports/report_output.h"
#include "reports/report_writer.h"

namespace quilmar {

/// The text report. A cancelled one ends where it stopped, with a line that says so.
void QuickReport(const ReportJob& job, ReportOutput& output, std::string_view title = {});

/// The report on pages, as a finished document. The scope must have a line.
void PagedReport(const ReportJob& job, ReportWriter& writer);

enum class ReportEnd { Complete, Cancelled };

/// Writes the line that says how the report ended, and finishes the document.
void CloseReport(ReportWriter& writer, ReportEnd end);

}  // namespace quilmar
