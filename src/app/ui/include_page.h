/// The wizard's second page: what a run lists besides names and active code.
#pragma once

#include <QWidget>

#include "engine/run_options.h"

class QCheckBox;

namespace quilmar {

class IncludePage : public QWidget {
 public:
  explicit IncludePage(const RunOptions& options, QWidget* parent = nullptr);

  /// Sets the four options that the page has a box for.
  void ReadIncludeOptions(RunOptions& options) const;

 private:
  QCheckBox* oneLetter_;
  QCheckBox* literals_;
  QCheckBox* formDefinitions_;
  QCheckBox* inactiveCode_;
};

}  // namespace quilmar
