/// What each program sets up for its process before it does anything else.
#pragma once

namespace quilmar {

/// A write beyond the largest file that the user lets a process make (`ulimit -f`) then fails as
/// one on a full disk does, and is reported, instead of ending the process without a word.
void IgnoreFileSizeLimitSignal();

}  // namespace quilmar
