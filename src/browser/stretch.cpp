/*
 * Computes a control's new box from its ratios, its present box, the panel's size and the keywords
 * in its tag. `Stretch` builds a short-lived `Rules`, which scales the ratios to the panel once,
 * and `For` then picks the rule for the kind. Nothing is kept between calls, so the caller has to
 * hold on to the ratios from `MeasureControl`.
 */
#include "browser/stretch.h"

#include "platform/numbers.h"
#include "platform/text.h"

namespace quilmar {
namespace {

double Ratio(int measure, int whole) {
  // A panel without width or height gives 0 instead of a division by zero; 100 of 300 gives
  // 0.3333.
  return whole == 0 ? 0 : RoundToFourDecimals(static_cast<double>(measure) / whole);
}

/// One control's rules, which are applied by kind.
class Rules {
 public:
  // `scaled_` is where proportion alone would put the control: a left ratio of 0.25 in a panel 400
  // wide gives 100.
  Rules(std::string_view tag, const ControlRatio& ratio, Box current, Extent panel)
      : tag_(tag),
        current_(current),
        scaled_{RoundToInt(ratio.LeftRatio * panel.Width),
                RoundToInt(ratio.TopRatio * panel.Height),
                RoundToInt(ratio.WidthRatio * panel.Width),
                RoundToInt(ratio.HeightRatio * panel.Height)},
        panel_(panel) {}

  Box For(ControlKind kind) const {
    // Tested before the kind, so it overrides every other keyword.
    if (Has("SkipResize")) return current_;
    switch (kind) {
      case ControlKind::TextBox:
      case ControlKind::ComboBox: return Field(current_.Height);
      case ControlKind::MultiLineTextBox:
      case ControlKind::SimpleComboBox: return Field(scaled_.Height);
      case ControlKind::Label: return Label();
      case ControlKind::CommandButton: return Button();
      case ControlKind::HScrollBar:
        return {scaled_.Left, scaled_.Top, scaled_.Width, current_.Height};
      case ControlKind::VScrollBar:
        return {scaled_.Left, scaled_.Top, current_.Width, scaled_.Height};
      case ControlKind::Image: return Image();
      case ControlKind::ListBox: return ListBox();
      default: return Other();
    }
  }

 private:
  bool Has(std::string_view keyword) const { return Contains(tag_, keyword); }

  int Number(std::string_view keyword, int otherwise) const {
    std::size_t position = tag_.find(keyword);
    return position == std::string_view::npos ? otherwise
                                              : RoundToInt(ExtractNumber(tag_, position));
  }

  int Top() const { return Number("Top=", scaled_.Top); }
  int Left() const { return Number("Left=", scaled_.Left); }
  // With `toEdge` the width runs from `left`: 150 in a panel 400 wide leaves 250.
  int Width(int left, bool toEdge) const { return toEdge ? panel_.Width - left : scaled_.Width; }

  int Height() const {
    // `MaxH` wins over `HeightMinus=`. With the latter alone, a panel 300 high, a top of 20 and
    // `HeightMinus=30` give 250.
    if (Has("MaxH")) return panel_.Height - Top();
    return Has("HeightMinus=") ? panel_.Height - Top() - Number("HeightMinus=", 0) : scaled_.Height;
  }

  Box Field(int height) const { return {Left(), Top(), Width(Left(), Has("MaxWid")), height}; }

  Box Label() const {
    const int left = Has("FixLeft") ? current_.Left : scaled_.Left;
    // For a label, `AlignRight` does not move the left edge but widens the label up to the panel's
    // right edge.
    return {left, Top(), Width(left, Has("MaxWid") || Has("AlignRight")), current_.Height};
  }

  Box Button() const {
    const int width = Number("Width=", scaled_.Width);
    // `AlignRight` takes precedence over `Left=`: a width of 80 in a panel 400 wide puts the left
    // edge at 320.
    return {Has("AlignRight") ? panel_.Width - width : Left(), Top(), width, current_.Height};
  }

  Box Image() const {
    return {scaled_.Left, Has("FixTop") ? current_.Top : scaled_.Top, scaled_.Width,
            Has("FixHeight") ? current_.Height : scaled_.Height};
  }

  Box ListBox() const {
    if (Has("Ignore")) return current_;
    return {current_.Left, Top(), panel_.Width - current_.Left, Height()};
  }

  Box Other() const {
    const int left = Has("AlignRight") ? panel_.Width - current_.Width : Left();
    // `MaxW` is also found inside `MaxWid`, so either keyword stretches the control.
    return {left, Top(), Width(left, Has("MaxW")), Height()};
  }

  std::string_view tag_;
  Box current_;
  Box scaled_;
  Extent panel_;
};

}  // namespace

ControlRatio MeasureControl(Box control, Extent panel) {
  return {Ratio(control.Left, panel.Width), Ratio(control.Top, panel.Height),
          Ratio(control.Width, panel.Width), Ratio(control.Height, panel.Height)};
}

Box Stretch(ControlKind kind, std::string_view tag, const ControlRatio& ratio, Box current,
            Extent panel) {
  return Rules(tag, ratio, current, panel).For(kind);
}

}  // namespace quilmar
