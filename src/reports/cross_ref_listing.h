/// The cross-reference listing: every entry of the element list, with the lines that refer to it.
#pragma once

#include "reports/report_job.h"
#include "reports/report_output.h"
#include "reports/report_writer.h"

namespace quilmar {

/// For the text report, under a banner.
void PrintCrossRefListing(const ReportJob& job, ReportOutput& output);

/// On pages; after a source listing, from a new one.
void FormatCrossRefListing(const ReportJob& job, ReportWriter& writer);

}  // namespace quilmar
