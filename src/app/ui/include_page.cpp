/*
 * Shows four run options as check boxes and reads them back. The box for form definitions means
 * the opposite of its option, so it is negated both ways.
 */
#include "app/ui/include_page.h"

#include <QCheckBox>
#include <QGroupBox>

#include "platform/ui/controls.h"
#include "platform/ui/geometry.h"

namespace quilmar {

IncludePage::IncludePage(const RunOptions& options, QWidget* parent) : QWidget(parent) {
  auto* frame = Place<QGroupBox>(*this, "Frame2", RectFromTwips(360, 195, 5535, 1920), "Include");
  const auto addBox = [frame](int row, const char* caption, bool ticked) {
    // Rows are 360 twips apart: row 3 starts at 1485 and ends at 1800, within the frame's height
    // of 1920.
    auto* box = Place<QCheckBox>(*frame, QString("chkpoptions(%1)").arg(row),
                                 RectFromTwips(360, 405 + row * 360, 4935, 315), caption);
    box->setChecked(ticked);
    return box;
  };
  oneLetter_ = addBox(0, "1-letter variables (a-z,A-Z)", options.DoOneLetter);
  literals_ = addBox(1, "Literals (quoted strings)", options.DoLiterals);
  formDefinitions_ = addBox(2, "Form definitions", !options.SkipFormDefs);
  inactiveCode_ = addBox(3, "Non-Qualifying Conditional code", options.ListSkipped);
}

// Fields without a box, such as the level and the language, keep what the caller put there.
void IncludePage::ReadIncludeOptions(RunOptions& options) const {
  options.DoOneLetter = oneLetter_->isChecked();
  options.DoLiterals = literals_->isChecked();
  options.SkipFormDefs = !formDefinitions_->isChecked();
  options.ListSkipped = inactiveCode_->isChecked();
}

}  // namespace quilmar
