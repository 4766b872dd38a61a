/// Keeps apart in memory what threads write side by side.
#pragma once

#include <cstddef>

namespace quilmar {

/// Objects that different threads write at the same time, set this many bytes apart, share no
/// cache line, nor the pair of lines that a processor fetches together. Where they did, each write
/// would take the line from the other thread's cache: the readers of a parse, whose readings stand
/// in one list, spent a tenth more time so.
inline constexpr std::size_t ThreadApart = 128;

}  // namespace quilmar
