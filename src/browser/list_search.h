/// Searching for what the user types, above all the type-ahead in the element list.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "browser/screening.h"
#include "platform/wildcard.h"

namespace quilmar {

inline constexpr char BackspaceKey = '\b';
inline constexpr char EnterKey = '\r';

/// The 8-bit text of a text box and the part of it that is selected.
struct FieldText {
  std::string Text;
  int SelStart = 0;
  int SelLength = 0;

  bool AllSelected() const { return SelLength == std::ssize(Text); }
};

/// `text` with all but its first `typed` characters selected.
FieldText SelectRemainder(std::string text, std::size_t typed);

/// The pattern for a typed text, which may stand anywhere in a line unless it holds a "*".
Wildcard SearchPattern(std::string_view text);

/// Completes a text box, key by key, to the first entry that begins with what was typed.
class CListSearch {
 public:
  struct Outcome {
    /// The box is not to receive the key.
    bool Used = false;
    bool Beep = false;
    /// The entry to make current.
    std::optional<int> Select;
  };

  /// Whether an entry is selected while it is typed, instead of on Enter.
  bool AutoSelect = false;
  bool AudibleError = true;

  /// In milliseconds. It is kept for the owner; the search never times out.
  int TimeLimit() const { return timeLimit_; }
  void SetTimeLimit(int limit) { timeLimit_ = std::max(limit, 0); }

  Outcome KeyPress(char key, FieldText& field, std::span<const ListEntry> entries);

  /// What the box shows once this entry has become current.
  FieldText EntryChosen(const std::string& text);

 private:
  /// Edits the typed prefix; false for a key that asks for no search.
  bool TakeKey(char key, FieldText& field);

  std::string searchText_;
  int timeLimit_ = 2000;
};

}  // namespace quilmar
