/// What the user is told about a removal. All results are UTF-8.
#pragma once

#include <ctime>
#include <span>
#include <string>

#include "cleanup/rewrite.h"
#include "platform/paths.h"

namespace quilmar {

/// For the clipboard: each definition under a dated header, and labels by their names.
std::string RemovedText(std::span<const Excerpt> removed, const Path& file, const std::tm& now);

/// Names the targets that stay in the file, each with its reason; empty when there is none.
std::string LeftAloneMessage(std::span<const Target> targets, std::span<const Verdict> verdicts);

std::string NothingRemovedMessage(const std::string& reason);
std::string NotReplacedMessage(const Path& file, const std::string& reason);

// The reasons for not going by a run's results.
std::string ChangedSinceRun(const Path& file);
inline constexpr const char* RunWasCancelled =
    "The run was cancelled, and the lines that it did not read may hold references.";

}  // namespace quilmar
