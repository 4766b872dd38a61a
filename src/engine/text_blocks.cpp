/*
 * Copies short texts into shared blocks and long ones into buffers of their own, and returns views
 * of the copies.
 */
#include "engine/text_blocks.h"

#include <algorithm>

namespace quilmar {

std::string_view TextBlocks::Keep(std::string_view text) {
  constexpr std::size_t BlockSize = 64 << 10;
  // That is 4096 bytes, so a block given up for the next leaves at most 4095 unused.
  constexpr std::size_t LongestShared = BlockSize / 16;
  if (text.empty()) return {};
  char* kept = nullptr;
  if (text.size() > LongestShared) {
    kept = long_.emplace_back(std::make_unique_for_overwrite<char[]>(text.size())).get();
  } else {
    if (blocks_.empty() || used_ + text.size() > BlockSize) {
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(BlockSize));
      used_ = 0;
    }
    kept = blocks_.back().get() + used_;
    used_ += text.size();
  }
  std::ranges::copy(text, kept);
  return {kept, text.size()};
}

void TextBlocks::Clear() {
  // The first block is overwritten by later texts.
  if (blocks_.size() > 1) blocks_.resize(1);
  used_ = 0;
  long_.clear();
}

}  // namespace quilmar
