/// Many short texts that last as long as their owner, side by side.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace quilmar {

/// Keeps copies of texts in blocks of many texts each, instead of an allocation for each, so that
/// texts kept one after the other lie close together. A copy lasts until `Clear` or the end.
class TextBlocks {
 public:
  std::string_view Keep(std::string_view text);

  /// Forgets every text and keeps the first block for the next.
  void Clear();

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  /// What the last block holds.
  std::size_t used_ = 0;
  /// Texts too long to share a block.
  std::vector<std::unique_ptr<char[]>> long_;
};

}  // namespace quilmar
