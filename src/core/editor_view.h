/// What the editor's commands ask of the view that shows their buffer.
#pragma once

#include <string>

#include "core/buffer_cursor.h"

namespace quilmar {

class EditorView {
 public:
  virtual ~EditorView() = default;

  virtual BufferCursor& Cursor() = 0;

  /// Takes in a change of the buffer or of the cursor.
  virtual void Refresh() = 0;

  /// Makes `row` the current row, and the first visible one unless it lies on the last page.
  virtual void SetTopIndex(int row) = 0;

  /// Scrolls as far as it takes to show this character.
  virtual void Reveal(int row, int column) = 0;
  virtual void ScrollToLeftEdge() = 0;

  virtual bool LineNumbers() const = 0;
  virtual void SetLineNumbers(bool shown) = 0;

  /// Shows the hourglass, or the normal mouse pointer again.
  virtual void SetBusy(bool busy) = 0;

  /// Gives the view's window this caption, and the view the keyboard.
  virtual void Activate(const std::string& caption) = 0;
};

}  // namespace quilmar
