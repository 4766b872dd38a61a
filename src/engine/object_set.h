/// Sets of the objects that a value can hold, as far as the project defines their members.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ids.h"

namespace quilmar {

/// One kind of object: an object of one of the project's modules; a user control as a form holds
/// it, whose container answers some of its members; or an object that the project does not define.
enum class ObjectAtom : std::int32_t {};

class ObjectSet {
 public:
  bool Has(ObjectAtom atom) const {
    const auto at = static_cast<std::size_t>(atom);
    return at / 64 < words_.size() && (words_[at / 64] >> (at % 64) & 1) != 0;
  }

  /// Whether it gained anything.
  bool Add(ObjectAtom atom);
  bool Add(const ObjectSet& other);
  void Clear() { std::fill(words_.begin(), words_.end(), 0); }
  /// Keeps only what is in `mask`.
  void Keep(const ObjectSet& mask);

  bool Empty() const;
  bool operator==(const ObjectSet& other) const;

  template <typename Visit>
  void ForEach(Visit visit) const {
    for (std::size_t word = 0; word < words_.size(); ++word) {
      for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
        visit(static_cast<ObjectAtom>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))));
      }
    }
  }

 private:
  std::vector<std::uint64_t> words_;
};

/// Numbers the atoms of a run's modules.
class ObjectAtoms {
 public:
  explicit ObjectAtoms(int moduleCount) : moduleCount_(moduleCount) {}

  ObjectAtom ObjectOf(ModuleIndex module) const { return static_cast<ObjectAtom>(module); }
  ObjectAtom SitedControl(ModuleIndex module) const {
    return static_cast<ObjectAtom>(moduleCount_ + module);
  }
  ObjectAtom Foreign() const { return static_cast<ObjectAtom>(2 * moduleCount_); }
  /// One of the language's own controls, whose Parent is a form or a user control.
  ObjectAtom ForeignControl() const { return static_cast<ObjectAtom>(2 * moduleCount_ + 1); }

  /// The module whose members the atom's object offers; none for a foreign one.
  std::optional<ModuleIndex> ModuleOf(ObjectAtom atom) const {
    const int at = static_cast<int>(atom);
    if (at >= 2 * moduleCount_) return std::nullopt;
    return at % moduleCount_;
  }
  bool IsSited(ObjectAtom atom) const {
    const int at = static_cast<int>(atom);
    return at >= moduleCount_ && at < 2 * moduleCount_;
  }

 private:
  int moduleCount_;
};

}  // namespace quilmar
