/*
 * Builds the texts that a removal shows to the user or puts on the clipboard. Names and excerpts
 * from source files are 8-bit and are converted here, while paths and reasons are joined on as
 * they are. An empty result from `LeftAloneMessage` or `DoubtAboutRun` means that there is nothing
 * to tell.
 */
#include "cleanup/messages.h"

#include <string_view>

#include "platform/code_page.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// More would not fit a message box.
constexpr int MostNamed = 12;

std::string TimeStamp(const std::tm& time) {
  // `tm` counts months from 0 and years from 1900, so `tm_mon` 0 gives "01" and `tm_year` 124
  // gives "24".
  return ZeroPadded(time.tm_mon + 1, 2) + "/" + ZeroPadded(time.tm_mday, 2) + "/" +
         ZeroPadded(time.tm_year % 100, 2) + " " + ZeroPadded(time.tm_hour, 2) + ":" +
         ZeroPadded(time.tm_min, 2) + "." + std::to_string(time.tm_sec);
}

/// Empty for a target that is gone, or that only stays because of another.
std::string_view Reason(Verdict verdict) {
  // Without a default, a compiler can warn when a new verdict has no text here.
  switch (verdict) {
    case Verdict::NotFound: return "its line is no longer there";
    case Verdict::NotRemovable: return "this kind of declaration has to be removed by hand";
    case Verdict::SharesLine: return "it shares a line with something that stays";
    case Verdict::Straddles: return "where it begins or ends depends on an #If";
    case Verdict::UnclearEnd: return "it is not clear where it ends";
    case Verdict::Unfinished: return "the file ends inside it";
    case Verdict::Removed:
    case Verdict::OutOfSequence:
    case Verdict::Withheld: break;
  }
  return {};
}

}  // namespace

std::string RemovedText(std::span<const Excerpt> removed, const Path& file, const std::tm& now) {
  const std::string header = TimeStamp(now) + " Deleted from " + file.string();
  std::string text;
  for (const Excerpt& excerpt : removed) {
    // A label adds just its name on a new line, below whatever came before it.
    if (!excerpt.IsLabel) text += header;
    text.append(CrLf).append(AnsiToUtf8(excerpt.Text));
  }
  return text;
}

std::string LeftAloneMessage(std::span<const Target> targets, std::span<const Verdict> verdicts,
                             std::span<const std::string> byHand) {
  std::string text;
  int count = 0;
  // Entries are counted before the limit is tested, so the total includes those not named. With 15
  // reasons, 12 are named and the text ends in "(15 in all)"; an Unfinished one in 14th place is
  // named as well.
  const auto name = [&](std::string_view ansiName, std::string_view reason, bool mustShow) {
    // The one that holds up all the others must not be lost among the rest.
    if (++count > MostNamed && !mustShow) return;
    text.append(CrLf).append(AnsiToUtf8(ansiName)).append(": ").append(reason);
  };
  for (std::size_t index = 0; index < targets.size(); ++index) {
    // `verdicts` must be as long as `targets` and in the same order.
    const std::string_view reason = Reason(verdicts[index]);
    if (!reason.empty()) name(targets[index].Name, reason, verdicts[index] == Verdict::Unfinished);
  }
  // These count towards the same limit, after the targets.
  for (const std::string& entry : byHand) name(entry, Reason(Verdict::NotRemovable), false);
  if (count == 0) return {};
  if (count > MostNamed) text += "\r\n(" + std::to_string(count) + " in all)";
  return "Left in the file:" + text;
}

std::string NothingRemovedMessage(const std::string& reason) {
  return "Nothing removed\r\n\r\n" + reason;
}

std::string NotReplacedMessage(const Path& file, const std::string& reason) {
  return "Cannot replace " + file.string() + "\r\n" + reason;
}

std::string ChangedSinceRun(const Path& file) {
  return file.string() + " has been changed since it was analysed. Run the analysis again.";
}

std::optional<std::string> DoubtAboutRun(const RunTables& run) {
  // This is tested first, as a cancelled run is in doubt at any level.
  if (!run.IsComplete) {
    return "The run was cancelled, and the lines that it did not read may hold references.";
  }
  if (run.Options.OpLevel != Level::Intensive) {
    return "Only an intensive run follows qualified names such as Account.Balance. Run the "
           "analysis again at that level.";
  }
  return std::nullopt;
}

}  // namespace quilmar
