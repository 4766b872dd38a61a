/*
 * Maps command names to actions on one buffer and on the cursor that its view owns, so both see
 * the same selection. Buffer text is ANSI while the clipboard and the prompts use UTF-8, so text
 * is converted on its way in and out. Edits go through `ReplaceSelection`; actions that exchange
 * the whole text finish with `StartOver`, because old positions no longer fit.
 */
#include "core/buffer_editor.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "core/backup.h"
#include "core/buffer_save.h"
#include "core/indenter.h"
#include "platform/code_page.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr int DefaultSpacing = 2;

/// Other programs put their own line ends on the clipboard.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
  std::string converted;
  // Only text followed by a line end gets a new one; the rest is appended as it is, so pasting
  // "a\nb" adds no line end after "b".
  while (text.find_first_of("\r\n") != std::string_view::npos) {
    converted.append(TakeLine(text)).append(lineEnd);
  }
  return converted.append(text);
}

}  // namespace

// Only references are kept, so the buffer, the view, the prompts and the desktop must outlive the
// editor.
BufferEditor::BufferEditor(clsAnsiBuffer& buffer, EditorView& view, Prompts& user, Desktop& shell)
    : buffer_(buffer), view_(view), cursor_(view.Cursor()), user_(user), shell_(shell) {}

std::error_code BufferEditor::Execute(std::string_view command) {
  std::error_code error;
  // Built on every call, since the actions capture the local `error`. An unknown name runs nothing
  // and returns no error.
  const std::map<std::string_view, std::function<void()>> commands = {
      {"Copy", [&] { Copy(); }},
      {"Cut", [&] { Cut(); }},
      {"Append to Clipboard", [&] { ClipAppend(cursor_.SelText(buffer_)); }},
      {"Paste", [&] { Paste(); }},
      {"Select All", [&] { SelectAll(); }},
      {"Sort Ascending", [&] { Sort(SortDirection::Ascending); }},
      {"Sort Descending", [&] { Sort(SortDirection::Descending); }},
      {"Sort None", [&] { SetSorted(false); }},
      {"Sort", [&] { SetSorted(!buffer_.Sorted()); }},
      {"Find", [&] { AskAndFind(); }},
      {"Indent Code", [&] { error = AskAndIndent(); }},
      {"Show Line Numbers", [&] { view_.SetLineNumbers(!view_.LineNumbers()); }},
      {"New", [&] { NewFile(); }},
      {"Reset", [&] { Reset(); }},
      {"Save", [&] { error = Save(); }},
  };
  if (const auto found = commands.find(command); found != commands.end()) found->second();
  return error;
}

std::optional<std::size_t> BufferEditor::Find(std::string_view text, std::size_t offset,
                                              MatchExtent extent, LetterCase letterCase) {
  if (buffer_.Sorted()) {
    // The stars let the text stand anywhere in a row.
    return FindLike(buffer_, "*" + std::string(text) + "*", buffer_.LineIndex(offset).value_or(0));
  }
  // Clears the old selection even if nothing is found. `Select` alone would leave other lines
  // selected when `MultiSelect` is on.
  cursor_.CollapseTo(cursor_.Caret);
  const std::optional<std::size_t> match = FindText(buffer_, text, offset, extent, letterCase);
  if (match) Select(*match, text.size());
  view_.Refresh();
  return match;
}

void BufferEditor::ClipAppend(std::string_view text) {
  shell_.SetClipboardText(shell_.ClipboardText().append(CrLf).append(AnsiToUtf8(text)));
}

void BufferEditor::NewFile() {
  buffer_.Load(std::string(" ").append(CrLf));
  StartOver();
  view_.Activate("Lintrel: " + buffer_.FileName().string());
}

std::error_code BufferEditor::Indent(int spacing) {
  view_.SetBusy(true);
  Reindent(buffer_, spacing);
  StartOver();
  view_.SetBusy(false);

  const Path file = buffer_.FileName();
  // The backup copies the file from disk, so it must come before the write to hold the text
  // without the new indentation. If it fails, the buffer nevertheless stays indented.
  if (!BackupFile(file, user_)) return {};
  const SaveResult result = SavetoFile(buffer_, file, buffer_.Text(), user_);
  if (result.Error) return result.Error;
  view_.Refresh();
  user_.Message("File " + file.string() + " was backed up as:\r\n" + BackupName(file).string() +
                " before modifications");
  return {};
}

void BufferEditor::Copy() { shell_.SetClipboardText(AnsiToUtf8(cursor_.SelText(buffer_))); }

void BufferEditor::Cut() {
  // Copying comes first, as replacing collapses the selection.
  Copy();
  ReplaceSelection("");
}

void BufferEditor::Paste() {
  ReplaceSelection(WithLineEnds(Utf8ToAnsi(shell_.ClipboardText()), buffer_.LineEnd()));
}

void BufferEditor::ReplaceSelection(std::string_view text) {
  // Offset and length are both taken before the text changes. With nothing selected the length is
  // 0, and the text is simply inserted. What precedes `Start` is untouched, so the caret can go
  // there.
  buffer_.Replace(cursor_.SelStart(buffer_), cursor_.SelLength(buffer_), text);
  cursor_.CollapseTo(cursor_.Start);
  view_.SetTopIndex(0);
}

void BufferEditor::Select(std::size_t offset, std::size_t length) {
  const int line = buffer_.LineIndex(offset).value_or(0);
  cursor_.Start = {line, static_cast<int>(offset - buffer_.LineOffset(line))};
  // The end is inclusive: a match of 3 characters at offset 12, in a line starting at 10, covers
  // columns 2 to 4. If it runs past the line, the column counts on, and the offset computed from
  // it is still right.
  cursor_.End = {line, cursor_.Start.Column + static_cast<int>(length) - 1};
  cursor_.SetSelected(line, true);
  cursor_.ListIndex = line;
  view_.Reveal(line, cursor_.End.Column);
}

void BufferEditor::SelectAll() {
  const int last = buffer_.ListCount() - 1;
  if (last < 0) return;
  for (int line = 0; line <= last; ++line) cursor_.SetSelected(line, true);
  cursor_.Start = {};
  // An empty last line gives column -1, which the inclusive end in `SelText` turns into no
  // characters of that line.
  cursor_.End = {last, static_cast<int>(buffer_.Line(last).size()) - 1};
  view_.Refresh();
}

void BufferEditor::Sort(SortDirection order) {
  buffer_.SetSortOrder(order);
  SetSorted(true);
}

void BufferEditor::SetSorted(bool sorted) {
  buffer_.SetSorted(sorted);
  view_.SetTopIndex(0);
}

void BufferEditor::AskAndFind() {
  const std::string text = Utf8ToAnsi(user_.Input("Find what ?", "Find", "").value_or(""));
  if (text.empty()) return;
  // The upper bound is the count, not the last row: in an empty buffer that would be -1, and
  // clamping between 0 and -1 is undefined.
  const int line = std::clamp(cursor_.ListIndex, 0, buffer_.ListCount());
  Find(text, buffer_.LineOffset(line), MatchExtent::Anywhere, LetterCase::Ignored);
}

void BufferEditor::Reset() {
  buffer_.LoadFile(buffer_.FileName());
  StartOver();
}

std::error_code BufferEditor::AskAndIndent() {
  const auto answer =
      user_.Input("Indent spacing (1 to 5)?", "Block indent", std::to_string(DefaultSpacing));
  const int spacing = RoundToInt(LeadingNumber(answer.value_or("")));
  // An answer outside the range, such as 7, does not cancel the command but indents by the default
  // of 2.
  const bool valid = spacing >= MinIndentSpacing && spacing <= MaxIndentSpacing;
  return Indent(valid ? spacing : DefaultSpacing);
}

std::error_code BufferEditor::Save() {
  const SaveResult result = SaveBuffer(buffer_, user_);
  // A successful save has reloaded the buffer, so the cursor starts afresh; after a refusal or an
  // error it keeps its place.
  if (result.Saved) StartOver();
  return result.Error;
}

void BufferEditor::StartOver() {
  cursor_.CollapseTo({});
  view_.ScrollToLeftEdge();
  view_.SetTopIndex(0);
}

}  // namespace quilmar
