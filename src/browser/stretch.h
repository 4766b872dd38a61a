/// How a control follows the size of its panel: in proportion, except where its tag says otherwise.
#pragma once

#include <string_view>

#include "browser/box.h"

namespace quilmar {

enum class ControlKind {
  TextBox,
  MultiLineTextBox,
  Label,
  CommandButton,
  ComboBox,
  /// A combo box whose list is always open.
  SimpleComboBox,
  HScrollBar,
  VScrollBar,
  Image,
  ListBox,
  Other,
};

/// A control's place as fractions of its panel, to four decimals.
struct ControlRatio {
  double LeftRatio = 0;
  double TopRatio = 0;
  double WidthRatio = 0;
  double HeightRatio = 0;
};

ControlRatio MeasureControl(Box control, Extent panel);

/// Where a control that is at `current` belongs in a panel of this size. The keywords of `tag` are
/// found anywhere in it, and each kind heeds only some of them:
///
///     Top=n  Left=n  Width=n       fix that measure
///     MaxWid  MaxH  HeightMinus=n  reach to the panel's right or bottom edge, or n short of it
///     AlignRight                   ends at the right edge
///     FixLeft  FixTop  FixHeight   keep that measure
///     SkipResize  Ignore           leave the control, or the list box, alone
Box Stretch(ControlKind kind, std::string_view tag, const ControlRatio& ratio, Box current,
            Extent panel);

}  // namespace quilmar
