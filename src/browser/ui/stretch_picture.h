/// A panel whose controls follow its size by their tags.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "browser/stretch.h"

namespace quilmar {

/// The height of combo boxes, text boxes and buttons in the panels.
inline constexpr int FieldHeight = 21;

constexpr QRect ToQRect(Box box) { return {box.Left, box.Top, box.Width, box.Height}; }

class CStretchPicture : public QWidget {
 public:
  /// `design` is the size for which the controls' places are given.
  CStretchPicture(const char* name, Extent design, QWidget* parent);

  /// While set, the controls stay where they are.
  bool Disabled = false;

  /// Names `control` and makes it a child that is measured at `place`; see `Stretch` for the tag.
  template <typename Control>
  Control* Add(Control* control, const char* name, Box place, const char* tag) {
    Adopt(*control, name, place, tag);
    return control;
  }

  void SetTag(const QWidget* control, const char* tag);

  /// Lays the controls out for the present size.
  void Resize();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Member {
    QWidget* Control;
    ControlRatio Ratio;
    std::string Tag;
  };

  void Adopt(QWidget& control, const char* name, Box place, const char* tag);

  Extent design_;
  std::vector<Member> members_;
};

}  // namespace quilmar
