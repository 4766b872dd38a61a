/// The drawn, scrollable view of a text buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QAbstractScrollArea>
#include <QFont>

#include "core/ansi_buffer.h"
#include "core/buffer_cursor.h"
#include "core/editor_view.h"
#include "platform/ui/memory_dc.h"

namespace quilmar {

/// Draws only the rows that are on screen, in the widget's font. It never changes the buffer;
/// whoever does calls `Refresh`. For a pop-up menu, use the widget's context menu policy.
class BufferView : public QAbstractScrollArea, public EditorView {
  Q_OBJECT

 public:
  explicit BufferView(QWidget* parent = nullptr);

  /// Shows `buffer` from its first line, with nothing selected and without raising `VScroll`. It
  /// must live until another one, or null, is set.
  void SetBuffer(const clsAnsiBuffer* buffer);
  /// The same for rows that are only read, which have no caret.
  void SetRows(const TextRows* rows);

  /// What is shown; no rows when nothing is set.
  const TextRows& Content() const { return *rows_; }

  BufferCursor& Cursor() override { return cursor_; }

  /// The first visible row.
  int TopIndex() const;
  void SetTopIndex(int row) override;

  /// The current row; none when the buffer is empty.
  std::optional<int> ListIndex() const;
  void SetListIndex(int row) { cursor_.ListIndex = row; }

  /// A row that the buffer lacks is never selected.
  bool Selected(int row) const;
  void SetSelected(int row, bool selected = true);

  /// Deselects the visible rows from `first` through `last`.
  void ClearRows(int first, int last);

  /// How many whole rows fit.
  int Rows() const;
  bool IsVisible(int row) const;

  void Reveal(int row, int column) override;
  void ScrollToLeftEdge() override;

  /// A read-only view, as a new one is, highlights whole rows and has no caret.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);

  bool LineNumbers() const override { return lineNumbers_; }
  void SetLineNumbers(bool shown) override;

  void SetScrollbars(bool shown);

  /// While drawing is off, the view keeps its picture and raises no `VScroll`.
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool on);

  void Refresh() override;

  /// Draws once, even while drawing is off.
  void ForceRefresh();

  void SetBusy(bool busy) override;
  void Activate(const std::string& caption) override;

 signals:
  /// The first visible row has changed.
  void VScroll();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int RowHeight() const;
  void SizeUp();
  void OnScrolled(int top);

  void Display();
  void DrawRows();
  void HiLite(int row);
  void DrawCaret(int row);

  int RowTop(int row) const;
  /// A row as it is drawn, up to `column` of its text.
  QString RowText(int row, int column) const;
  int ColumnLeft(int row, int column) const;
  /// The width of the widest row as drawn.
  int WidestRow();

  /// What the widest row was measured for, because a listing can have hundreds of thousands.
  struct Widest {
    const TextRows* Rows = nullptr;
    std::uint64_t Revision = 0;
    QFont Font;
    bool LineNumbers = false;
    int Pixels = 0;
  };

  const TextRows* rows_;
  /// The same rows as a buffer, whose selection has text; null for rows that are only read.
  const clsAnsiBuffer* buffer_ = nullptr;
  BufferCursor cursor_;
  Widest widest_;
  clsMemoryDC surface_;
  int lastTop_ = 0;
  bool readOnly_ = true;
  bool lineNumbers_ = false;
  bool redraw_ = true;
};

}  // namespace quilmar
