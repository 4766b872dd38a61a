/// The wizard's first page: how far a run takes the source apart.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "engine/run_options.h"

class QButtonGroup;
class QRadioButton;

namespace quilmar {

/// What the wizard is to do with the files.
enum class Task { Trim, Encrypt, CrossReference };

/// Only the level is on show. The choices of task and language are hidden, so that every run
/// cross-references in the first language.
class LevelPage : public QWidget {
  Q_OBJECT

 public:
  LevelPage(Level level, std::vector<std::string> languages, QWidget* parent = nullptr);

  Level OpLevel() const { return level_; }
  /// The level between the two buttons; it holds until `TakeLevelFromButtons`.
  void SetNormalLevel() { level_ = Level::Normal; }
  void TakeLevelFromButtons();

  Task ChosenTask() const;

  /// Empty when the settings name no language.
  std::string CurrentLanguage() const;
  void ChooseFirstLanguage();

 signals:
  void LanguageChosen();
  void LanguageOptionsRequested();

 private:
  void AddHiddenChoices();
  void AddHiddenChoice(QButtonGroup& group, const char* name, const QString& caption, int left);

  Level level_;
  std::vector<std::string> languages_;
  QRadioButton* intensive_ = nullptr;
  QButtonGroup* taskGroup_;
  QButtonGroup* languageGroup_;
};

}  // namespace quilmar
