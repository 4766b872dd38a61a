/*
 * Works out which statements have to go with each chosen definition, or a verdict that tells why
 * it has to stay. A finder is built from all targets first, because a `Const` statement with
 * several names can go only if each of them is chosen. `Find` then checks that the target's line
 * still reads as it did, looks up the defining statement and measures from there to its end. Last,
 * `KeepSharers` is repeated over the whole list until no further definition is held back by a
 * neighbour that stays.
 */
#include "cleanup/footprint.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/text.h"

namespace quilmar {
namespace {

using Kind = StatementKind;

std::optional<Kind> RemovableKind(Code code) {
  switch (code) {
    case Code::Routine: return Kind::Routine;
    case Code::Type: return Kind::Type;
    case Code::External: return Kind::External;
    case Code::PublicConstant:
    case Code::PrivateConstant: return Kind::Constant;
    case Code::Label: return Kind::Label;
    default: return std::nullopt;
  }
}

bool Defines(const Statement& statement, const Target& target) {
  // An empty optional equals no kind, so a target with any other code matches no statement, and
  // `Find` calls it NotRemovable.
  return statement.Kind == RemovableKind(target.Code) &&
         std::ranges::any_of(statement.Names, [&](const StatementName& name) {
           // The name's own line counts, not the statement's first, since a continued statement
           // can define names on several lines.
           return name.Line == target.Line && EqualsNoCase(name.Text, target.Name);
         });
}

/// Whether a statement of this kind cannot stand inside a routine or type that `header` opens.
bool Interrupts(Kind header, Kind kind) {
  // End statements fall under the default too, which is how `Block` comes to a halt at a proper
  // end. Constants and variables are ordinary locals in a routine, but below a type's header they
  // show that its end is missing.
  switch (kind) {
    case Kind::Label:
    case Kind::LoneWord:
    case Kind::Attribute:
    case Kind::Other: return false;
    case Kind::Constant:
    case Kind::Variable: return header == Kind::Type;
    default: return true;
  }
}

class FootprintFinder {
 public:
  FootprintFinder(const Outline& outline, std::span<const Target> targets)
      : lines_(outline.Lines), statements_(outline.Statements) {
    for (const Target& target : targets) {
      // A constant whose line has changed is not counted as chosen, so it also holds back the
      // others in its statement.
      if (IsConstant(target.Code) && IsInPlace(target)) {
        chosenConstants_.emplace(target.Line, ToUpper(target.Name));
      }
    }
  }

  Footprint Find(const Target& target) const {
    // This comes first because it also rejects line numbers outside the file, before anything is
    // looked up by them.
    if (!IsInPlace(target)) return {Verdict::NotFound};
    const std::vector<int> found = DefiningStatements(target);
    if (found.empty()) return {Verdict::NotRemovable};
    if (!statements_[found[0]].Active) return {Verdict::NotFound};
    if (found.size() > 1) return {Verdict::SharesLine};

    Footprint footprint = Measure(found[0]);
    // Refusals carry no stretches, and `AddAttributes` needs the first one.
    if (footprint.Verdict == Verdict::Removed && target.Code != Code::Label) {
      AddAttributes(footprint);
    }
    // Attributes are tested as well: a single one that is broken off keeps the whole definition in
    // the file.
    for (const Stretch& stretch : footprint.Stretches) {
      if (const std::optional<Verdict> doubt = DoubtAbout(stretch)) return {*doubt};
    }
    return footprint;
  }

 private:
  int Count() const { return static_cast<int>(statements_.size()); }

  bool IsInPlace(const Target& target) const {
    // Spaces at the end of the line are ignored. A caller passes -1 for a line that has already
    // gone, which ends as NotFound.
    return target.Line >= 0 && target.Line < std::ssize(lines_) &&
           TrimRight(lines_[target.Line].Text) == TrimRight(target.Text);
  }

  std::optional<Verdict> DoubtAbout(const Stretch& stretch) const {
    if (statements_[stretch.Last].BrokenOff) {
      return stretch.Lines.End == std::ssize(lines_) ? Verdict::Unfinished : Verdict::UnclearEnd;
    }
    return std::nullopt;
  }

  std::vector<int> DefiningStatements(const Target& target) const {
    // The binary search relies on the statements being in file order. Those on one logical line
    // have the same range, so the loop below sees them all.
    const auto first = std::ranges::partition_point(
        statements_, [&](const Statement& s) { return s.Lines.End <= target.Line; });
    std::vector<int> found;
    for (auto s = first; s != statements_.end() && s->Lines.Contains(target.Line); ++s) {
      if (Defines(*s, target)) found.push_back(static_cast<int>(s - statements_.begin()));
    }
    return found;
  }

  Stretch Between(int first, int last) const {
    return {first, last, {statements_[first].Lines.Begin, statements_[last].Lines.End}};
  }

  Footprint Measure(int index) const {
    switch (statements_[index].Kind) {
      case Kind::Routine: return Block(index, Kind::EndRoutine);
      case Kind::Type: return Block(index, Kind::EndType);
      case Kind::Label: return Label(index);
      case Kind::Constant: return Constant(index);
      // An external declaration is a single statement and has no end to look for.
      default: return {Verdict::Removed, {Between(index, index)}};
    }
  }

  Footprint Block(int first, Kind endKind) const {
    const Statement& header = statements_[first];
    // Stops at the first statement that cannot be inside, whether that is the right end or not;
    // the tests below tell which it is.
    int last = first + 1;
    while (last < Count() && !Interrupts(header.Kind, statements_[last].Kind)) ++last;
    if (last == Count()) return {Verdict::Unfinished};

    // With a header or an end in each branch of an #If, taking out the active one would leave the
    // file broken for the other branch.
    const Statement& end = statements_[last];
    if (!end.InActiveBranchOf(header)) return {Verdict::Straddles};
    if (end.Kind == endKind) return {Verdict::Removed, {Between(first, last)}};
    // An end of the wrong sort, or the start of something other than a routine, gives no hint
    // where this block was meant to stop.
    if (end.Kind != Kind::Routine) return {Verdict::UnclearEnd};
    return {Verdict::OutOfSequence, {{first, last - 1, {header.Lines.Begin, end.Lines.Begin}}}};
  }

  Footprint Constant(int index) const {
    // A statement goes whole or not at all: with "Const A = 1, B = 2" and only A chosen, A stays
    // too. Capitals on both sides make the lookup ignore case.
    const bool allChosen =
        std::ranges::all_of(statements_[index].Names, [this](const StatementName& name) {
          return chosenConstants_.contains({name.Line, ToUpper(name.Text)});
        });
    if (!allChosen) return {Verdict::SharesLine};
    return {Verdict::Removed, {Between(index, index)}};
  }

  Footprint Label(int index) const {
    const Statement& label = statements_[index];
    const StatementName& name = label.Names[0];
    // Only a label at the very start of its line, with the colon directly behind it, can be cut
    // out. "  Done:" and "Done :" are refused.
    if (name.Line != label.Lines.Begin ||
        !lines_[name.Line].Text.starts_with(std::string(name.Text) + ':')) {
      return {Verdict::NotRemovable};
    }
    // In "Done: Tidy: Exit Sub" the call would become the label.
    if (index + 1 < Count() && OnOneLine(index, index + 1) &&
        statements_[index + 1].Kind == Kind::LoneWord) {
      return {Verdict::SharesLine};
    }
    return {Verdict::Removed, {Between(index, index)}};
  }

  /// Visual Basic writes a definition's attributes behind its first line. That is outside the
  /// definition when it has only the one line.
  void AddAttributes(Footprint& footprint) const {
    const Stretch own = footprint.Stretches[0];
    const Statement& definition = statements_[own.First];
    // Passes over whatever else is on the definition's last line, since attributes can only come
    // on the lines below.
    int next = own.Last + 1;
    while (next < Count() && OnOneLine(own.Last, next)) ++next;
    // An attribute that describes another name is skipped rather than ending the search, so the
    // ones behind it are still found.
    for (; next < Count() && statements_[next].Kind == Kind::Attribute; ++next) {
      const Statement& attribute = statements_[next];
      const auto isDescribed = [&](const StatementName& name) {
        // `Names[0]` exists, because the outline makes a statement an Attribute only when a name
        // follows the keyword.
        return EqualsNoCase(name.Text, attribute.Names[0].Text);
      };
      if (attribute.InActiveBranchOf(definition) &&
          std::ranges::any_of(definition.Names, isDescribed)) {
        footprint.Stretches.push_back(Between(next, next));
      }
    }
  }

  bool OnOneLine(int a, int b) const {
    return statements_[a].Lines.Begin == statements_[b].Lines.Begin;
  }

  // Both refer to the caller's outline, which has to outlive the finder.
  const std::vector<SourceLine>& lines_;
  const std::vector<Statement>& statements_;
  /// By line and name in capitals.
  std::set<std::pair<int, std::string>> chosenConstants_;
};

/// For each line, whether a statement that stays begins its logical line there.
std::vector<bool> OccupiedLines(const Outline& outline, const std::vector<Footprint>& footprints) {
  std::vector<bool> going(outline.Statements.size());
  for (const Footprint& footprint : footprints) {
    if (!IsGone(footprint.Verdict)) continue;
    for (const Stretch& stretch : footprint.Stretches) {
      // `Last` is part of the stretch, hence the 1.
      std::fill(going.begin() + stretch.First, going.begin() + stretch.Last + 1, true);
    }
  }
  std::vector<bool> occupied(outline.Lines.size());
  for (int index = 0; index < std::ssize(going); ++index) {
    // Only the first line of a logical line is marked, so lookups must use `Lines.Begin` as well.
    if (!going[index]) occupied[outline.Statements[index].Lines.Begin] = true;
  }
  return occupied;
}

/// Keeps back each definition that has a line in common with one that stays. False for none.
bool KeepSharers(const Outline& outline, std::vector<Footprint>& footprints) {
  const std::vector<bool> occupied = OccupiedLines(outline, footprints);
  const auto shares = [&](const Stretch& stretch) {
    const Statement& first = outline.Statements[stretch.First];
    // A label is exempt, as it can be cut out of a line that stays. For the rest, the first and
    // the last line are the ones that can have outsiders on them.
    return first.Kind != Kind::Label &&
           (occupied[first.Lines.Begin] || occupied[outline.Statements[stretch.Last].Lines.Begin]);
  };
  bool anyKept = false;
  for (Footprint& footprint : footprints) {
    if (IsGone(footprint.Verdict) && std::ranges::any_of(footprint.Stretches, shares)) {
      // This drops the stretches, so the next pass counts these statements among those that stay.
      // The flags in `occupied` are not updated within a pass.
      footprint = {Verdict::SharesLine};
      anyKept = true;
    }
  }
  return anyKept;
}

}  // namespace

// The results are in the order of `targets`. The loop ends because each repeat turns at least one
// footprint into SharesLine, and none turns back. Say B begins on a line with something that
// stays, and ends on the line where C begins: the first pass keeps B, the second keeps C, and the
// third finds nothing more.
std::vector<Footprint> FindFootprints(const Outline& outline, std::span<const Target> targets) {
  const FootprintFinder finder(outline, targets);
  std::vector<Footprint> footprints;
  footprints.reserve(targets.size());
  for (const Target& target : targets) footprints.push_back(finder.Find(target));
  // One that is kept back may in turn hold up its other neighbour.
  while (KeepSharers(outline, footprints)) {
  }
  return footprints;
}

}  // namespace quilmar
