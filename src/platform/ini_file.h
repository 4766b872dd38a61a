/// The ini format: sections in square brackets that hold lines of key "=" value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quilmar {

/// The content of one file. A change touches only the lines it is about, so comments, order and
/// line ends survive. Names match in any letter case, and of two equal keys the first counts.
class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::string_view bytes);

  std::string Bytes() const;

  /// The value, without the blanks or the pair of quotes around it; valid until the next change.
  std::optional<std::string_view> Get(std::string_view section, std::string_view key) const;

  /// Adds the section and the key if need be. A line break in any of the three becomes a blank.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  void Remove(std::string_view section, std::string_view key);

  /// Removes the section's heading and keys, and keeps its comments.
  void DeleteSection(std::string_view section);

 private:
  enum class Kind { Blank, Remark, Heading, Entry };

  struct Line {
    std::string Text;
    std::string_view End;
    Kind Is = Kind::Blank;
    /// In capitals: the section that the line belongs to, and an entry's key.
    std::string Section;
    std::string Key;
  };
  using Lines = std::vector<Line>;

  static Line Classify(std::string_view text, std::string_view end, const std::string& section);
  Lines::iterator Insert(Lines::iterator place, std::string_view text, const std::string& section);
  Lines::iterator PlaceForNewKey(std::string_view section);

  std::string_view byteOrderMark_;
  Lines lines_;
  /// By section and key, so that reading does not search.
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> values_;
};

}  // namespace quilmar
