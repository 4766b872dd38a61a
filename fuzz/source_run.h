/// Reads a fuzzer's input as options and source files, and analyses them.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/run_driver.h"
#include "support/sandbox.h"

namespace quilmar {

inline RunOptions OptionsFrom(char bits) {
  return {.OpLevel = (bits & 1) != 0 ? Level::Intensive : Level::Minimum,
          .DoOneLetter = (bits & 2) != 0,
          .DoLiterals = (bits & 4) != 0,
          .SkipFormDefs = (bits & 8) != 0,
          .ListSkipped = (bits & 16) != 0,
          .CurrentLanguage = "Visual Basic"};
}

/// The first byte chooses the options; the rest is up to four files with form feeds between them.
/// Nothing when the run ends without a result.
inline std::unique_ptr<RunTables> AnalyseInput(Sandbox& box, std::string_view input) {
  if (input.empty()) return nullptr;
  const RunOptions options = OptionsFrom(input.front());
  std::vector<Path> files;
  for (const char* name : {"a.bas", "b.cls", "c.frm", "d.bas"}) {
    if (input.empty()) break;
    input.remove_prefix(1);
    const std::size_t length = std::min(input.find('\f'), input.size());
    files.push_back(box.Work.Write(name, input.substr(0, length)));
    input.remove_prefix(length);
  }

  box.User.Messages.clear();
  RunObserver unseen;
  const auto plan = Process(std::move(files), {}, options, box.All, unseen);
  return plan ? LoadKeys(*plan, box.All, unseen).Tables : nullptr;
}

}  // namespace quilmar
