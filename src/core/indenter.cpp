/*
 * Works out a nesting level for each line and puts that many steps of blanks before it. Reindent
 * walks once from top to bottom, starting after any designer block; RoleOf sorts a line by its
 * words, and Nesting turns the role into a level. Nesting carries the depth, a continued statement
 * and an unfinished If from line to line, so lines must reach it in order and without gaps.
 * Keywords match only in their exact case.
 */
#include "core/indenter.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/source_line.h"
#include "core/word_scanner.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// What a line means for the indentation.
enum class Role {
  Plain,
  /// The first or last line of a routine.
  RoutineEdge,
  FlushLeft,
  Declare,
  Opens,
  Closes,
  Else,
  Case,
  /// An If whose condition goes on in the next line.
  UnfinishedIf,
};

/// Tabs are the author's own layout and stay.
std::string_view TrimSpaces(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> starts) {
  return std::ranges::any_of(starts,
                             [text](std::string_view start) { return text.starts_with(start); });
}

std::string_view WithoutScope(std::string_view text) {
  if (!StartsWithAny(text, {"Public ", "Private ", "Friend "})) return text;
  return text.substr(text.find(' ') + 1);
}

bool IsRoutineEdge(std::string_view text) {
  return text == "End Sub" || text == "End Function" || text == "End Property" ||
         StartsWithAny(WithoutScope(text),
                       {"Sub ", "Function ", "Property ", "Static Sub ", "Static Function "});
}

// A lone word with a colon is a label at any indentation. With code after it, it is one only where
// the line does not start with a blank, so an indented `Beep: x = 1` stays a statement. `text`
// must be trimmed, or text[blank - 1] could reach before its start.
bool IsLabel(std::string_view line, std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return text.ends_with(':') && !Contains(text, '.');
  return text[blank - 1] == ':' && !line.starts_with(' ');
}

bool ClosesBlock(std::string_view text) {
  if (StartsWithAny(text, {"Loop", "Next", "Wend"})) {
    // All three words have four letters, so text[4] is what follows: `Next2 = 0` is an assignment,
    // not the end of a loop.
    return text.size() == 4 || !(ValidChar(text[4]) || IsDigit(text[4]));
  }
  return StartsWithAny(text, {"End Type", "End If", "End Select", "End With"});
}

/// A loop that also ends on its line opens nothing.
bool OpensBlock(std::string_view text, std::string_view code) {
  if (text.starts_with("Type ")) return !Contains(code, " As ");
  if (text == "Do" || text.starts_with("Do ")) return !Contains(code, "Loop");
  // `If a Then b = 1` is complete on its line and has no End If.
  if (text.starts_with("If ")) return code.ends_with("Then");
  if (text.starts_with("For ")) return !Contains(code, " Next");
  if (text.starts_with("While ")) return !Contains(code, " Wend");
  return StartsWithAny(text, {"Private Type ", "Public Type ", "Select Case ", "With "});
}

Role RoleOf(std::string_view line, std::string_view text, std::string_view code) {
  if (IsRoutineEdge(text)) return Role::RoutineEdge;
  if (StartsWithAny(WithoutScope(text), {"Declare Function ", "Declare Sub "})) {
    return Role::Declare;
  }
  if (IsLabel(line, text) || StartsWithAny(text, {"#If", "#Else", "#End If"})) {
    return Role::FlushLeft;
  }
  if (ClosesBlock(text)) return Role::Closes;
  if (text.starts_with("Else")) return Role::Else;
  if (text.starts_with("Case ")) return Role::Case;
  if (OpensBlock(text, code)) return Role::Opens;
  if (text.starts_with("If") && code.ends_with('_')) return Role::UnfinishedIf;
  return Role::Plain;
}

/// Follows the nesting from line to line.
class Nesting {
 public:
  /// The level of the next line; below 0 after more blocks were closed than opened.
  int LevelOf(std::string_view line) {
    const std::string_view text = TrimSpaces(line);
    if (text.starts_with('\'')) return PlainLevel();

    const std::string code = BareCode(text);
    const int level = Enter(RoleOf(line, text, code));
    continued_ = code.ends_with('_');
    if (inCondition_ && !continued_) {
      // With level_ at 1, `If a And _` gets 1 and `b Then` gets 2; only now does the block open,
      // and its body gets 2. Without Then at the end it was a one-line If, which opens nothing.
      if (code.ends_with("Then")) ++level_;
      inCondition_ = false;
    }
    return level;
  }

 private:
  int PlainLevel() const { return continued_ ? level_ + 1 : level_; }

  int Enter(Role role) {
    switch (role) {
      // Sets the depth instead of counting, so that unbalanced blocks in one routine do not shift
      // the next.
      case Role::RoutineEdge: level_ = 1; return 0;
      case Role::FlushLeft: return 0;
      case Role::Declare: return level_;
      case Role::Opens: return level_++;
      // Case stands level with its Select Case: opened at 1, that left level_ at 2, so Case gets 1
      // and its statements 2.
      case Role::Case: return level_ - 1;
      // In a continued statement, Else belongs to a one-line If, which opened no level to step
      // back from.
      case Role::Else: return continued_ ? PlainLevel() : level_ - 1;
      case Role::UnfinishedIf: inCondition_ = true; return level_;
      case Role::Closes: --level_; break;
      case Role::Plain: break;
    }
    return PlainLevel();
  }

  int level_ = 0;
  bool continued_ = false;
  bool inCondition_ = false;
};

/// The closing "End" of the designer block, or the first line of a file without one.
int FirstLineToIndent(const clsAnsiBuffer& buffer) {
  const Path& file = buffer.FileName();
  if (!HasExtension(file, ".frm") && !HasExtension(file, ".pag") && !HasExtension(file, ".ctl")) {
    return 0;
  }
  int depth = 0;
  for (int line = 0; line < buffer.ListCount(); ++line) {
    const std::string code = BareCode(buffer.Line(line));
    // Begin lines nest, so only the End that brings the depth back to 0 closes the block. Where
    // none does, nothing is indented.
    if (TrimSpaces(code) == "End" && --depth <= 0) return line;
    if (Contains(code, "Begin ")) ++depth;
  }
  return buffer.ListCount();
}

}  // namespace

void Reindent(clsAnsiBuffer& buffer, int spacing) {
  const std::size_t width = std::clamp(spacing, MinIndentSpacing, MaxIndentSpacing);
  Nesting nesting;
  for (int line = FirstLineToIndent(buffer); line < buffer.ListCount(); ++line) {
    const std::string_view old = buffer.Line(line);
    const int level = nesting.LevelOf(old);
    // A negative level times the unsigned width would become a huge count, so such a line keeps
    // its blanks.
    if (level < 0) continue;
    buffer.Replace(buffer.LineOffset(line), old.size(),
                   std::string(level * width, ' ').append(TrimSpaces(old)));
  }
}

}  // namespace quilmar
