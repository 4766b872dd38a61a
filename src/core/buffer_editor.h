/// The commands of a small code editor, carried out on a text buffer.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/ansi_buffer.h"
#include "core/buffer_search.h"
#include "core/editor_view.h"
#include "platform/desktop.h"
#include "platform/prompts.h"

namespace quilmar {

class BufferEditor {
 public:
  /// `view` shows `buffer`.
  BufferEditor(clsAnsiBuffer& buffer, EditorView& view, Prompts& user, Desktop& shell);

  /// Carries out the command of exactly this name, if there is one. The error is that of a file
  /// that could not be written.
  [[nodiscard]] std::error_code Execute(std::string_view command);

  /// Selects and shows the first match from `offset` on, and returns its offset. In a sorted buffer
  /// `text` is a pattern, and all that happens is that the first row to hold it is returned.
  std::optional<std::size_t> Find(std::string_view text, std::size_t offset, MatchExtent extent,
                                  LetterCase letterCase);

  void ClipAppend(std::string_view text);
  void NewFile();

  /// Indents the text, backs up the file and writes the text to it. Without a backup the file is
  /// left alone.
  [[nodiscard]] std::error_code Indent(int spacing);

 private:
  void Copy();
  void Cut();
  void Paste();
  void ReplaceSelection(std::string_view text);
  void Select(std::size_t offset, std::size_t length);
  void SelectAll();
  void Sort(SortDirection order);
  void SetSorted(bool sorted);
  void AskAndFind();
  void Reset();
  std::error_code AskAndIndent();
  std::error_code Save();

  /// After the text was exchanged or rearranged as a whole.
  void StartOver();

  clsAnsiBuffer& buffer_;
  EditorView& view_;
  BufferCursor& cursor_;
  Prompts& user_;
  Desktop& shell_;
};

}  // namespace quilmar
