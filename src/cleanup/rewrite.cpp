/*
 * Builds the text of a source file without the chosen definitions and says what became of each
 * target. The outline supplies lines and statements, and the footprints tell which of them each
 * target covers. Rewriter first marks whole lines and label widths, and copies the rest only when
 * all marks are set. Verdicts stay in the order of the targets, since the last pass matches the
 * two by index.
 */
#include "cleanup/rewrite.h"

#include <algorithm>
#include <utility>

#include "cleanup/footprint.h"
#include "cleanup/outline.h"
#include "engine/nesting_error.h"
#include "platform/text.h"

namespace quilmar {
namespace {

// Only footprints that were to go are changed, so the unfinished one keeps the verdict that
// explains why the others stay.
void WithholdAllIfOneIsUnfinished(std::vector<Footprint>& footprints) {
  if (std::ranges::find(footprints, Verdict::Unfinished, &Footprint::Verdict) == footprints.end()) {
    return;
  }
  for (Footprint& footprint : footprints) {
    if (IsGone(footprint.Verdict)) footprint = {Verdict::Withheld};
  }
}

/// A target that cannot go by itself, such as a type's member, may have gone with another.
void CountWhatWentWithOthers(std::span<const Target> targets, Rewrite& rewrite) {
  for (std::size_t index = 0; index < targets.size(); ++index) {
    Verdict& verdict = rewrite.Verdicts[index];
    if (IsGone(verdict) || verdict == Verdict::NotFound) continue;
    // The binary search needs ascending lines, which CopyWhatStays yields by walking the file from
    // top to bottom. A line that lost just its label is not among them.
    if (std::ranges::binary_search(rewrite.DroppedLines, targets[index].Line)) {
      verdict = Verdict::Removed;
    }
  }
}

class Rewriter {
 public:
  explicit Rewriter(const Outline& outline)
      : outline_(outline), dropped_(outline.Lines.size()), blanked_(outline.Lines.size()) {}

  Rewrite Apply(std::vector<Footprint> footprints) && {
    // Taken before the erase and the sort, while footprints and targets still correspond one to
    // one.
    for (const Footprint& footprint : footprints) result_.Verdicts.push_back(footprint.Verdict);
    std::erase_if(footprints,
                  [](const Footprint& footprint) { return !IsGone(footprint.Verdict); });
    // Sorting by first statement puts the excerpts in file order. A footprint that goes must
    // therefore have at least one stretch.
    std::ranges::sort(footprints, {},
                      [](const Footprint& footprint) { return footprint.Stretches[0].First; });

    for (const Footprint& footprint : footprints) {
      const Statement& first = outline_.Statements[footprint.Stretches[0].First];
      if (first.Kind == StatementKind::Label) {
        TakeLabel(first.Names[0]);
      } else {
        TakeLines(footprint);
      }
    }
    CopyWhatStays();
    return std::move(result_);
  }

 private:
  void TakeLabel(const StatementName& label) {
    if (dropped_[label.Line] || blanked_[label.Line] > 0) return;
    // The extra one is for the colon. In `Done: x = 1` five characters become blanks and the rest
    // keeps its column; with `Done:` alone nothing else is left, so the whole line goes.
    const std::size_t length = label.Text.size() + 1;
    blanked_[label.Line] = static_cast<int>(length);
    dropped_[label.Line] = Trim(outline_.Lines[label.Line].Text.substr(length)).empty();
    result_.Removed.push_back({.Text = std::string(label.Text), .IsLabel = true});
  }

  void TakeLines(const Footprint& footprint) {
    std::string text;
    for (const Stretch& stretch : footprint.Stretches) {
      for (int line = stretch.Lines.Begin; line < stretch.Lines.End; ++line) {
        if (dropped_[line] || outline_.Lines[line].Directive) continue;
        dropped_[line] = true;
        text.append(outline_.Lines[line].Text).append(CrLf);
      }
    }
    // Definitions that share a line have one excerpt between them.
    if (!text.empty()) result_.Removed.push_back({std::move(text)});
    if (footprint.Verdict == Verdict::OutOfSequence) {
      // End is one past the stretch's last line, hence the line of the header that cut it short.
      result_.OutOfSequence.emplace_back(outline_.Lines[footprint.Stretches[0].Lines.End].Text);
    }
  }

  void CopyWhatStays() {
    for (int index = 0; index < std::ssize(outline_.Lines); ++index) {
      // This test comes first because a label's line that goes whole has a blank count as well.
      if (dropped_[index]) {
        result_.DroppedLines.push_back(index);
        continue;
      }
      const SourceLine& line = outline_.Lines[index];
      const int blanks = blanked_[index];
      if (blanks > 0) result_.BlankedLabels.push_back({index, blanks});
      result_.Bytes.append(blanks, ' ').append(line.Text.substr(blanks)).append(line.LineEnd);
    }
  }

  const Outline& outline_;
  // By line.
  std::vector<bool> dropped_;
  std::vector<int> blanked_;
  Rewrite result_;
};

}  // namespace

Rewrite RewriteSource(std::string_view bytes, std::span<const Target> targets,
                      const RunTables& run) {
  try {
    const Outline outline = ReadOutline(bytes, run);
    std::vector<Footprint> footprints = FindFootprints(outline, targets);
    WithholdAllIfOneIsUnfinished(footprints);
    Rewrite rewrite = Rewriter(outline).Apply(std::move(footprints));
    CountWhatWentWithOthers(targets, rewrite);
    return rewrite;
  } catch (const NestingError&) {
    // Gives back the old text, still with one verdict for each target.
    return {.Bytes = std::string(bytes),
            .Verdicts = std::vector(targets.size(), Verdict::UnclearEnd)};
  }
}

}  // namespace quilmar
