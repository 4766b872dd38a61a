/*
 * Builds Visual Basic source files by repeating text patterns. A shape picks a pattern and a file
 * size, Repeat works out how many files and routines come near the wanted number of lines, and
 * Expand writes each piece with its numbers filled in. ProjectText then lists the finished files
 * by name. Nothing here touches the disk or draws random numbers.
 */
#include "bench/generator.h"

#include <algorithm>
#include <array>

namespace quilmar {
namespace {

/// In both patterns "@" stands for the file's number, and "~" for that of another file. In a
/// routine "?" stands for its own number, and "^" for that of the routine before it.
struct Pattern {
  std::string_view Head;
  std::string_view Routine;
};

// Each routine refers to its own file, to the routine before it and to another file. The call
// across files goes to routine 0, because Repeat gives every file at least that one. The four
// placeholder characters have no escape, so a pattern cannot contain them as plain text.
constexpr Pattern Module{R"(Attribute VB_Name = "Module@"
Option Explicit
Public Const LIMIT_@ As Long = @
Public Type Record@
    Amount As Long
    Title As String
End Type
Private Declare Function GetTickCount Lib "kernel32" () As Long
Private mRecord As Record@
)",
                         R"(
' Adds up the entries of batch ?, and passes a large sum on.
Public Function Sum@_?(ByVal count? As Long, Optional ByVal title As String) As Long
    Dim index As Long, total@_? As Long
    For index = 1 To count?
        total@_? = total@_? + mRecord.Amount * index
    Next index
    If total@_? > LIMIT_~ Then
        mRecord.Title = "Batch ? of module @: " & Trim$(title)
        total@_? = Sum~_0(count? - 1, _
                          title) + Sum@_^(GetTickCount())
    End If
    Sum@_? = total@_?
End Function
)"};

constexpr Pattern SameLocals{"Attribute VB_Name = \"Module@\"\n", R"(
Public Sub Work@_?(ByVal value As Long)
    Dim i As Long, result As Long
    Const STEPS = 10
    On Error GoTo Failed
    For i = 1 To STEPS
        result = result + value * i
    Next i
Done:
    Exit Sub
Failed:
    Resume Done
End Sub
)"};

// `total` is not declared here: the one declaration is in the Globals.bas that OneNameEverywhere
// adds.
constexpr Pattern OneName{"Attribute VB_Name = \"Module@\"\n", R"(
Public Sub Work@_?()
    total = total + 1
    If total > 100 Then total = total - total \ 2
    total = total * total
    Debug.Print total, total
End Sub
)"};

// The word VERSION at the start is also what makes Repeat choose ".cls".
constexpr Pattern Class{R"(VERSION 1.0 CLASS
BEGIN
  MultiUse = -1  'True
END
Attribute VB_Name = "Class@"
Public Partner As Class~
Public Count As Long
)",
                        R"(
Public Function Item?(ByVal other As Class~) As Class@
    Dim fresh As New Class@
    fresh.Count = other.Count + Me.Partner.Partner.Count
    With other.Item^(Nothing)
        .Count = Partner.Item?(Nothing).Count
    End With
    Set Item? = fresh
End Function
)"};

struct Numbers {
  int File = 0;
  int OtherFile = 0;
  int Routine = 0;
};

void Expand(std::string_view pattern, const Numbers& numbers, std::string& text) {
  for (const char c : pattern) {
    switch (c) {
      case '@': text += std::to_string(numbers.File); break;
      case '~': text += std::to_string(numbers.OtherFile); break;
      case '?': text += std::to_string(numbers.Routine); break;
      // Routine 0 has none before it and so refers to itself.
      case '^': text += std::to_string(std::max(numbers.Routine - 1, 0)); break;
      case '\n': text += "\r\n"; break;
      default: text += c;
    }
  }
}

int LineCount(std::string_view text) { return static_cast<int>(std::ranges::count(text, '\n')); }

// Divides the lines among files first and then among routines, rounding down. For 2500 lines of
// Module at 1000 a file: 2 files of 1250 lines, less 9 for the head leaves 1241, and at 14 lines a
// routine that makes 88 routines. Very small numbers still give one file with one routine.
std::vector<SourceFile> Repeat(const Pattern& pattern, int lines, int linesPerFile) {
  const int fileCount = std::max(lines / linesPerFile, 1);
  const int routineLines = lines / fileCount - LineCount(pattern.Head);
  const int routineCount = std::max(routineLines / LineCount(pattern.Routine), 1);
  const char* extension = pattern.Head.starts_with("VERSION") ? ".cls" : ".bas";

  std::vector<SourceFile> files;
  for (int file = 0; file < fileCount; ++file) {
    // The remainder keeps the number among the files that exist: of 10 files, file 3 refers to 22
    // % 10 = 2. A single file refers to itself.
    Numbers numbers{.File = file, .OtherFile = (file * 7 + 1) % fileCount};
    std::string text;
    Expand(pattern.Head, numbers, text);
    for (; numbers.Routine < routineCount; ++numbers.Routine) {
      Expand(pattern.Routine, numbers, text);
    }
    files.push_back({"File" + std::to_string(file) + extension, std::move(text)});
  }
  return files;
}

constexpr int UsualFileLines = 1000;
constexpr int ClassLines = 100;

std::vector<SourceFile> OneNameEverywhere(int lines) {
  std::vector<SourceFile> files = Repeat(OneName, lines, UsualFileLines);
  // This text does not go through Expand, so it spells out its own "\r\n".
  files.push_back({"Globals.bas", "Attribute VB_Name = \"Globals\"\r\nPublic total As Long\r\n"});
  return files;
}

// The functions take a number of lines above 0. "huge-module" passes it as the size of a file too,
// which gives exactly one file.
constexpr std::array AllShapes = {
    Shape{"ordinary", [](int lines) { return Repeat(Module, lines, UsualFileLines); }},
    Shape{"same-locals", [](int lines) { return Repeat(SameLocals, lines, UsualFileLines); }},
    Shape{"one-name", OneNameEverywhere},
    Shape{"many-classes", [](int lines) { return Repeat(Class, lines, ClassLines); }},
    Shape{"many-modules", [](int lines) { return Repeat(Module, lines, ClassLines); }},
    Shape{"huge-module", [](int lines) { return Repeat(Module, lines, lines); }},
};

}  // namespace

std::span<const Shape> Shapes() { return AllShapes; }

std::string ProjectText(const std::vector<SourceFile>& files) {
  std::string text = "Type=Exe\r\nName=\"Generated\"\r\n";
  for (const SourceFile& file : files) {
    text += file.Name.ends_with(".cls") ? "Class=" : "Module=";
    text += file.Name.substr(0, file.Name.find('.')) + "; " + file.Name + "\r\n";
  }
  return text;
}

}  // namespace quilmar
