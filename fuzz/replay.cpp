/// Stands in for libFuzzer: gives a target each file of a folder once.

#include <filesystem>
#include <string>

#include "support/sandbox.h"
#include "target.h"

int main(int argc, char** argv) {
  quilmar::Require(argc == 2, "the one argument is a folder of inputs");
  quilmar::Require(!std::filesystem::is_empty(argv[1]), "there are inputs");
  for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
    const std::string bytes = quilmar::Slurp(file.path());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}
