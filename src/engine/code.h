/// The letters that classify keywords, definitions and occurrences.
#pragma once

#include "platform/text.h"

namespace quilmar {

/// Each value is the letter that stands for it in the settings file.
enum class Code : char {
  // What a name is defined as. A reference carries the code of the definition it denotes.
  Routine = '#',
  External = '!',
  PublicData = '$',
  PrivateData = '+',
  PublicConstant = 'K',
  PrivateConstant = 'k',
  Type = 'T',  ///< A user-defined type, or a variable of one.
  TypeMember = 't',
  Enum = 'E',  ///< An enumeration, or a variable of one.
  EnumMember = 'e',
  Label = ':',
  Control = 'C',
  Parameter = 'P',
  Object = 'O',
  ObjectVariable = 'V',
  Other = 'Z',  ///< A definition with no category of its own, such as an event.

  // What else an occurrence can be.
  Plain = ' ',      ///< A reference that has not been looked up yet.
  Undefined = 'U',  ///< A reference to nothing that the run knows.
  /// On a definition, a variable of one of the project's classes; on an occurrence, a reference
  /// through a module or class that has not been settled.
  ClassLink = 'A',
  Member = 'M',       ///< What follows a dot, when its owner is not part of the run.
  UnknownType = '?',  ///< A declaration that is waiting for its type.
  Released = 'R',     ///< A class variable set to Nothing; as a keyword, one that raises an event.
  Removed = '-',      ///< A definition taken out of its file; as a keyword, Nothing and its like.

  // Keywords only.
  Tracked = '&',
  Ignored = '*',
  EndOfBlock = '^',
  TypeClause = 'o',
  SkipLine = '|',
  Governing = '%',
  Assignment = '=',
};

inline constexpr std::string_view DefCodes = "!$+:#CTtEeKkPOVZ";

constexpr char Letter(Code code) { return static_cast<char>(code); }
constexpr bool IsDefinitionCode(Code code) { return Contains(DefCodes, Letter(code)); }

constexpr bool IsConstant(Code code) {
  return code == Code::PublicConstant || code == Code::PrivateConstant;
}

}  // namespace quilmar
