/// The dialog in which the user chooses a printer, its paper and which way the paper lies.
#pragma once

#include <optional>

#include "platform/ui/printer.h"

class QWidget;

namespace quilmar {

/// Nothing when the dialog is cancelled.
std::optional<Printer> ShowPrinterSetup(const Printer& initial, QWidget* owner);

}  // namespace quilmar
