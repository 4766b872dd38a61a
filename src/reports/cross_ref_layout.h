/// Setting a cross-reference entry out on lines: its name, its count and its wrapped references.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/text_metrics.h"
#include "reports/cross_ref_entry.h"
#include "reports/report_output.h"

namespace quilmar {

/// Says how many characters of the references that are left go on the next line; at least one.
using LineBreaker = std::function<std::size_t(std::string_view references)>;

/// For the text file: 80 characters to a line, broken after a comma.
LineBreaker TextBreaker();

/// For a page that is `usableWidth` twips wide: broken after a comma or a colon. It refers to
/// `measure`.
LineBreaker PageBreaker(const FontMeasure& measure, int usableWidth);

void WriteEntry(const CrossRefEntry& entry, const LineBreaker& breaker, ReportOutput& output);

}  // namespace quilmar
