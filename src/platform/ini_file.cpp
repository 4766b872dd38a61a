/*
 * Keeps an ini file in two forms that have to agree: `lines_`, the raw lines that `Bytes` joins
 * again, and `values_`, from which `Get` answers. The constructor fills both in one pass, handing
 * the current section on from line to line, and a change edits the lines and the map together.
 * Names go through `Canonical` before they are stored or compared.
 */
#include "platform/ini_file.h"

#include <algorithm>

#include "platform/text.h"

namespace quilmar {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Lf = "\n";

std::string OnOneLine(std::string_view text) {
  std::string line(text);
  std::ranges::replace(line, '\r', ' ');
  std::ranges::replace(line, '\n', ' ');
  return line;
}

// Line breaks turn into blanks before the trim, so one at either end of a name vanishes.
std::string Canonical(std::string_view name) { return ToUpper(Trim(OnOneLine(name))); }

// Trims before it looks for quotes, so blanks inside a pair survive. A lone quote is no pair and
// stays.
std::string_view ValueOf(std::string_view entry) {
  const std::string_view value = Trim(entry.substr(entry.find('=') + 1));
  const bool quoted =
      value.size() >= 2 && Contains("\"'", value.front()) && value.back() == value.front();
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The line end that `TakeLine` took off after `line`, which stands at the start of `read`.
std::string_view LineEnd(std::string_view read, std::string_view line) {
  const std::string_view end = read.substr(line.size(), std::min<std::size_t>(read.size(), 2));
  // Tested ahead of a lone CR, which would match the first half of the pair and lose the LF.
  if (end.starts_with(CrLf)) return CrLf;
  if (end.starts_with('\r')) return "\r";
  return end.starts_with('\n') ? Lf : "";
}

}  // namespace

IniFile::IniFile(std::string_view bytes) {
  if (bytes.starts_with(Utf8Mark)) byteOrderMark_ = Utf8Mark;
  bytes.remove_prefix(byteOrderMark_.size());
  std::string section;
  while (!bytes.empty()) {
    const std::string_view read = bytes;
    const std::string_view text = TakeLine(bytes);
    const Line& line = lines_.emplace_back(Classify(text, LineEnd(read, text), section));
    section = line.Section;
    // `try_emplace` leaves an earlier value alone, so the first of equal keys counts, which is
    // also the one that `Set` edits.
    if (line.Is == Kind::Entry) values_[section].try_emplace(line.Key, ValueOf(text));
  }
}

IniFile::Line IniFile::Classify(std::string_view text, std::string_view end,
                                const std::string& section) {
  Line line{.Text = std::string(text), .End = end, .Section = section};
  text = Trim(text);
  if (text.starts_with('[')) {
    line.Is = Kind::Heading;
    // "[a]b]" names the section "A]B"; without a closing bracket, the rest of the line is the
    // name.
    line.Section = Canonical(text.substr(0, text.rfind(']')).substr(1));
  } else if (Contains(text, '=') && !text.starts_with(';')) {
    line.Is = Kind::Entry;
    line.Key = Canonical(text.substr(0, text.find('=')));
  } else if (!text.empty()) {
    line.Is = Kind::Remark;
  }
  return line;
}

std::string IniFile::Bytes() const {
  std::string bytes(byteOrderMark_);
  for (const Line& line : lines_) bytes.append(line.Text).append(line.End);
  return bytes;
}

std::optional<std::string_view> IniFile::Get(std::string_view section, std::string_view key) const {
  const auto keys = values_.find(Canonical(section));
  if (keys == values_.end()) return std::nullopt;
  const auto value = keys->second.find(Canonical(key));
  if (value == keys->second.end()) return std::nullopt;
  return value->second;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string sectionName = Canonical(section);
  const std::string keyName = Canonical(key);
  auto entry = std::ranges::find_if(lines_, [&](const Line& line) {
    return line.Is == Kind::Entry && line.Key == keyName && line.Section == sectionName;
  });
  if (entry == lines_.end()) {
    entry = Insert(PlaceForNewKey(section), OnOneLine(key) + "=", sectionName);
  }
  // Keeps what stands ahead of the value: "Size = 3" set to "5" becomes "Size =5".
  entry->Text.erase(entry->Text.find('=') + 1).append(OnOneLine(value));
  // Stored as `ValueOf` reads it, without outer blanks or quotes, as the constructor would store
  // it.
  values_[sectionName][keyName] = ValueOf(entry->Text);
}

IniFile::Lines::iterator IniFile::Insert(Lines::iterator place, std::string_view text,
                                         const std::string& section) {
  const std::string_view end =
      lines_.empty() || lines_.front().End.empty() ? CrLf : lines_.front().End;
  // A last line without an end would otherwise run together with the new one.
  if (place != lines_.begin() && std::prev(place)->End.empty()) std::prev(place)->End = end;
  // `section` may refer into `lines_`; `Classify` copies it before the insertion moves the lines.
  return lines_.insert(place, Classify(text, end, section));
}

/// After the section's last key, and so ahead of a comment that introduces the next section.
IniFile::Lines::iterator IniFile::PlaceForNewKey(std::string_view section) {
  const std::string name = Canonical(section);
  const auto last = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& line) {
    return (line.Is == Kind::Entry || line.Is == Kind::Heading) && line.Section == name;
  });
  // The base of a reverse iterator lies one past the line found, which is where the key goes.
  if (last != lines_.rend()) return last.base();
  if (!lines_.empty() && lines_.back().Is != Kind::Blank) {
    Insert(lines_.end(), "", lines_.back().Section);
  }
  return std::next(Insert(lines_.end(), "[" + OnOneLine(section) + "]", name));
}

void IniFile::Remove(std::string_view section, std::string_view key) {
  const std::string sectionName = Canonical(section);
  const std::string keyName = Canonical(key);
  // Takes out every duplicate, since a later one would come into force when the file is read
  // again.
  std::erase_if(lines_, [&](const Line& line) {
    return line.Is == Kind::Entry && line.Key == keyName && line.Section == sectionName;
  });
  values_[sectionName].erase(keyName);
}

void IniFile::DeleteSection(std::string_view section) {
  const std::string name = Canonical(section);
  // The section's blank lines go too. A kept comment still bears the section's name, so
  // `PlaceForNewKey` must look for headings and entries alone.
  std::erase_if(lines_,
                [&](const Line& line) { return line.Section == name && line.Is != Kind::Remark; });
  values_.erase(name);
}

}  // namespace quilmar
