/// Draws a page's records, in the same way for the preview and for the printer.
#pragma once

#include <span>

#include "reports/page_record.h"

class QPainter;

namespace quilmar {

/// The painter's unit is the twip, and its origin the top left of the printable area.
void PaintPage(QPainter& painter, std::span<const ZOLine> lines);

}  // namespace quilmar
