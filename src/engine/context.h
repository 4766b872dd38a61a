/// What a statement, or a name's qualifier, says about one occurrence.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/ids.h"

namespace quilmar {

/// A keyword row, an element or a qualified reference, in 32 bits; by default, nothing.
class Context {
 public:
  constexpr Context() = default;

  static constexpr Context Keyword(KeywordRow row) { return {Kind::Keyword, row}; }
  static constexpr Context Qualifier(ElementId element) { return {Kind::Qualifier, element}; }
  static constexpr Context Link(ClassRefId record) { return {Kind::Link, record}; }

  constexpr std::optional<KeywordRow> AsKeyword() const { return As<KeywordRow>(Kind::Keyword); }
  constexpr std::optional<ElementId> AsQualifier() const { return As<ElementId>(Kind::Qualifier); }
  constexpr std::optional<ClassRefId> AsLink() const { return As<ClassRefId>(Kind::Link); }

  constexpr bool operator==(const Context&) const = default;

 private:
  enum class Kind : std::uint32_t { None, Keyword, Qualifier, Link };
  static constexpr int KindBits = 2;

  template <typename Id>
  constexpr Context(Kind kind, Id id)
      : bits_(static_cast<std::uint32_t>(id) << KindBits | static_cast<std::uint32_t>(kind)) {}

  template <typename Id>
  constexpr std::optional<Id> As(Kind kind) const {
    if (static_cast<Kind>(bits_ % (1U << KindBits)) != kind) return std::nullopt;
    return static_cast<Id>(bits_ >> KindBits);
  }

  std::uint32_t bits_ = 0;
};

}  // namespace quilmar
