/// The browser turned round: a grid row names an element, and the list holds the lines that use it.
#pragma once

#include <QObject>

#include "browser/ui/panels.h"

namespace quilmar {

/// Answers the panels' signals for as long as it lives.
class SourceLineView : public QObject {
 public:
  SourceLineView(const RunTables& tables, Panels panels, Prompts& user);

 private:
  void ShowLine(const ListEntry& entry);

  Panels panels_;
  Prompts& user_;
};

}  // namespace quilmar
