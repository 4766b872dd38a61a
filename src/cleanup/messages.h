/// What the user is told about a removal. All results are UTF-8.
#pragma once

#include <ctime>
#include <optional>
#include <span>
#include <string>

#include "cleanup/rewrite.h"
#include "platform/paths.h"

namespace quilmar {

/// For the clipboard: each definition under a dated header, and labels by their names.
std::string RemovedText(std::span<const Excerpt> removed, const Path& file, const std::tm& now);

/// Names the targets that stay in the file, each with its reason, and then the 8-bit `byHand`
/// names, which cannot be taken out at all; empty when there is none.
std::string LeftAloneMessage(std::span<const Target> targets, std::span<const Verdict> verdicts,
                             std::span<const std::string> byHand = {});

std::string NothingRemovedMessage(const std::string& reason);
std::string NotReplacedMessage(const Path& file, const std::string& reason);

std::string ChangedSinceRun(const Path& file);

/// Why what this run found unreferenced may well be in use; nothing when removal can go by it.
std::optional<std::string> DoubtAboutRun(const RunTables& run);

}  // namespace quilmar
