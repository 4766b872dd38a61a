/// A progress bar made of separate sections.
#pragma once

#include <QColor>
#include <QFrame>

class QLabel;

namespace quilmar {

class cProgressbar : public QFrame {
 public:
  explicit cProgressbar(QWidget* parent = nullptr);

  void ForeColor(const QColor& color) { color_ = color; }

  /// These two take effect at the next `Init`. The label is a sibling that shows the percentage.
  void Sections(int count) { wantedSections_ = count; }
  void Label(QLabel& label) { label_ = &label; }

  /// Takes over the number of sections and puts the label below the bar. What is lit stays lit.
  void Init();

  /// Costs nothing until the percentage reaches another section.
  void Percent(int percent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int DefaultSections = 20;

  QColor color_ = Qt::black;
  QLabel* label_ = nullptr;
  int wantedSections_ = 0;
  int sections_ = DefaultSections;
  int lit_ = 0;
};

}  // namespace quilmar
