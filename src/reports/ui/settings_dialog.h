/// The dialog that comes before a report: what to list, where to, and in which fonts.
#pragma once

#include <QDialog>

#include "browser/scope.h"
#include "core/settings.h"
#include "platform/ui/printer.h"
#include "reports/report_settings.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quilmar {

/// Loads the settings when it is made, and stores them as it closes. "Page Setup" changes `printer`
/// at once.
class ZO_TEST : public QDialog {
 public:
  ZO_TEST(Settings& ini, const Scope& scope, Printer& printer, QWidget* owner);

  /// Complete once the dialog has been accepted.
  const ReportSettings& Chosen() const { return settings_; }

  /// An empty text leaves the caption as it is, and the heading box hidden.
  void FormCaption(const QString& caption);
  void ReportTitle(const QString& title);

  /// Shows the dialog as busy, or as ready again.
  void CBSet(bool busy);

  void done(int result) override;

 private:
  void AddScopeFrame();
  void AddOutputChoices();
  void AddPageChoices();
  void AddUnreachableChoices();

  void FitHeight();
  void ChooseFont(FontSpec& font, QPushButton& button);
  void SetUpPrinter();
  void TakeChoices();
  void SaveState();

  Settings& ini_;
  const Scope scope_;
  Printer& printer_;
  ReportSettings settings_;

  QRadioButton* sourceOnly_ = nullptr;
  QRadioButton* crossRefOnly_ = nullptr;
  QCheckBox* contextsBox_ = nullptr;
  QCheckBox* textFileBox_ = nullptr;
  QCheckBox* noHeadingsBox_ = nullptr;
  /// What the short dialog leaves out.
  QList<QWidget*> pageChoices_;

  QGroupBox* fontsFrame_ = nullptr;
  QLineEdit* topMarginBox_ = nullptr;
  QLineEdit* leftMarginBox_ = nullptr;
  QWidget* headingLabel_ = nullptr;
  QLineEdit* headingBox_ = nullptr;
};

}  // namespace quilmar
