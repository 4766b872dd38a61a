/// Puts what a run has recorded into short texts that a test can compare.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/analysis.h"

namespace quilmar {

using Texts = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EngineTest : public testing::Test, public Analysis {
 protected:
  /// Analyses one standard module without a header, so that its first line is line 1.
  void AnalyseCode(const std::string& code) { Analyse({{"a.bas", code}}); }

  /// Analyses `statements` as the body of a routine; the first of them is on line 2.
  void AnalyseBody(const std::string& statements) {
    AnalyseCode("Sub Body()\n" + statements + "\nEnd Sub\n");
  }

  /// Each occurrence as its line in its file, its code and its keyword: "3 + [DIM]".
  Texts Occurrences(std::string_view name) const {
    Texts texts;
    const std::optional<ElementId> element = Tables->FindMem(name);
    if (!element) return texts;
    for (const Occurrence& occurrence : Tables->MemTable[*element].Occurrences) {
      std::string text = FileLine(occurrence.Line) + " " + Letter(occurrence.Code);
      if (const auto row = occurrence.Usage.AsKeyword()) {
        text += " [" + Tables->TranslateTable[*row].Text + "]";
      }
      texts.push_back(text);
    }
    return texts;
  }

  /// The code letters of the name's definitions.
  std::string DefinitionCodes(std::string_view name) const {
    std::string codes;
    for (const Definition& definition : Tables->MemTable[*Tables->FindMem(name)].Definitions) {
      codes += Letter(definition.Code);
    }
    return codes;
  }

  /// The source lines, without their indentation, on which an unreferenced definition stands.
  Texts UnreferencedLines() const {
    std::vector<LineIndex> lines;
    for (const ElementRecord& element : Tables->MemTable) {
      for (const Definition& definition : element.Definitions) {
        if (!definition.Referenced && !definition.IsParameter) {
          lines.push_back(definition.Line);
        }
      }
    }
    std::ranges::sort(lines);
    Texts texts;
    for (const LineIndex line : lines) texts.emplace_back(Trim(Tables->SourceText(line)));
    return texts;
  }

  Texts KeywordLines(std::string_view keyword) const {
    Texts lines;
    for (const LineIndex line : Tables->KeyUsage[*Tables->TranslateTable.FindSW(keyword)]) {
      lines.push_back(FileLine(line));
    }
    return lines;
  }

  Texts ShownNames() const {
    Texts names;
    for (const ElementId element : Tables->MemIndex)
      names.emplace_back(Tables->MemTable[element].Name);
    return names;
  }

  Texts Listing() const {
    Texts lines;
    for (int line = 0; line < Tables->LineCount(); ++line) {
      lines.emplace_back(Tables->Listing.Line(line));
    }
    return lines;
  }

 private:
  std::string FileLine(LineIndex line) const {
    return std::to_string(Tables->Listing.ItemData(line) + 1);
  }
};

/// A form, or another module with a designer block, that has these "Begin" and "End" lines in it.
inline SourceFile Designed(const std::string& fileName, const std::string& container,
                           const std::string& controls, const std::string& code) {
  SourceFile file = Module(fileName, code);
  file.Text.insert(0, "VERSION 5.00\nBegin VB." + container + " " + Path(fileName).stem().string() +
                          "\n" + controls + "End\n");
  return file;
}

}  // namespace quilmar
