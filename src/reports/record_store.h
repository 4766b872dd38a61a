/// Where a document's page records are kept: in a file, so that a long report takes no memory.
#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "platform/open_file.h"
#include "platform/paths.h"
#include "reports/page_record.h"

namespace quilmar {

/// Keeps its records in memory until it is given a file. A temporary file goes with the store.
class RecordStore {
 public:
  RecordStore() = default;
  ~RecordStore();

  /// Call before the first record. With no name, a new temporary file is made.
  [[nodiscard]] std::error_code OpenDocFile(const Path& fileName = {});

  const Path& DocFileName() const { return fileName_; }
  bool IsTemporary() const;
  int DocRecordCount() const;

  /// Records that the file will not take stay in memory, so whatever was stored can be read.
  [[nodiscard]] std::error_code Store(const ZOLine& line);
  [[nodiscard]] std::error_code Flush();

  /// The records from `begin` up to, but not including, `end`.
  [[nodiscard]] std::error_code Read(int begin, int end, std::vector<ZOLine>& lines) const;

 private:
  Path fileName_;
  OpenFile file_;
  /// The records after those in the file.
  std::string docRecords_;
};

}  // namespace quilmar
