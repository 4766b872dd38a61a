/// The source listing: the numbered lines of the browser's routine, file or files.
#pragma once

#include "reports/report_job.h"
#include "reports/report_output.h"
#include "reports/report_writer.h"

namespace quilmar {

/// The bare lines, for the text report.
void PrintSourceListing(const ReportJob& job, ReportOutput& output);

/// The header of the listing's first page. The scope must have a line.
PageHeading SourceHeading(const ReportJob& job);

/// The lines on pages: each module starts a new one, and a routine's first line stands out.
void FormatSourceListing(const ReportJob& job, ReportWriter& writer);

}  // namespace quilmar
