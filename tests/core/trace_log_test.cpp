/*
 * Checks which lines a trace file accepts and how it numbers them.
 */
#include "core/trace_log.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace quilmar {
namespace {

TEST(TraceLog, NumbersOnlyWhatItWritesAndCountsOnInANewFile) {
  const TempFolder folder;
  const Path file = folder / "Qlr$tmp.txt";
  TraceFile trace(folder.Root());
  trace.TraceLog("quiet");
  trace.TraceLog("forced", true);
  trace.SetTraceOn(true);
  trace.TraceLog("traced");
  EXPECT_EQ(Slurp(file), "0001 forced\r\n0002 traced\r\n");

  // The count is kept in `trace`, not in the file, so the recreated file goes on at 0003.
  std::filesystem::remove(file);
  trace.TraceLog("next run");
  EXPECT_EQ(Slurp(file), "0003 next run\r\n");
}

}  // namespace
}  // namespace quilmar
