/// What the user chose for reports, and its keys in the settings file.
#pragma once

#include "browser/scope.h"
#include "core/settings.h"
#include "reports/page_style.h"

namespace quilmar {

struct ReportSettings {
  PageStyle Style;

  bool PrintSource = true;
  /// The cross-reference listing is included.
  bool PrintQuil = true;
  /// It shows no contexts.
  bool SuppressUsage = false;
  /// The report goes to the text file instead of the preview. This is asked anew every time.
  bool TextOutput = false;
  /// Only the selected entry is listed, without the source. Nothing offers this.
  bool prfsel = false;

  // These belong to the dialog, and no report depends on them.
  bool AddLineNumbers = false;
  /// The dialog is at its short height.
  bool ToText = false;
  /// The chosen "Fonts" option.
  int FSP = 0;
  /// In twips.
  int Top = 1000;
  int Left = 1000;

  bool ListsSource() const { return PrintSource && !prfsel; }
};

ReportSettings LoadReportSettings(const Settings& ini);

/// Writes what "O.K." accepts: the listings, the margins and the scope they were chosen for.
void SaveReportChoices(Settings& ini, const ReportSettings& settings, const Scope& scope);

/// Writes what is kept even after "Cancel": the fonts and the dialog's own state.
void SaveDialogState(Settings& ini, const ReportSettings& settings);

}  // namespace quilmar
