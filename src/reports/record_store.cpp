/*
 * Collects encoded records in a buffer and appends them to a file in batches, so the file holds
 * the earlier records and the buffer the later ones. `Store` calls `Flush` once 512 records have
 * gathered, and `Read` joins both parts again. Until `OpenDocFile` names a file, `Flush` leaves
 * everything in the buffer.
 */
#include "reports/record_store.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/tmp_name_path.h"

namespace quilmar {
namespace {

constexpr const char* TemporaryPrefix = "FG_";
constexpr std::size_t RecordsPerWrite = 512;

}  // namespace

RecordStore::~RecordStore() {
  if (IsTemporary()) RemoveFile(fileName_);
}

std::error_code RecordStore::OpenDocFile(const Path& fileName) {
  fileName_ = fileName.empty() ? TmpNamePath(TemporaryPrefix).GetTmpNamePath() : fileName;
  return file_.Create(fileName_);
}

bool RecordStore::IsTemporary() const { return FileNameOf(fileName_).starts_with(TemporaryPrefix); }

int RecordStore::DocRecordCount() const {
  return static_cast<int>((file_.Size() + docRecords_.size()) / RecordSize);
}

std::error_code RecordStore::Store(const ZOLine& line) {
  EncodeRecord(line, docRecords_);
  return docRecords_.size() >= RecordsPerWrite * RecordSize ? Flush() : std::error_code();
}

std::error_code RecordStore::Flush() {
  if (fileName_.empty()) return {};
  const std::error_code error = file_.Append(docRecords_);
  // After a failed append the buffer keeps its records, and the next `Store` tries again with all
  // of them.
  if (!error) docRecords_.clear();
  return error;
}

std::error_code RecordStore::Read(int begin, int end, std::vector<ZOLine>& lines) const {
  lines.clear();
  const std::size_t from = begin * RecordSize;
  const std::size_t to = end * RecordSize;
  // The byte where the file's part ends and the buffer's begins. With 512 records in the file,
  // reading 510 to 515 takes two from the file and three from the buffer. `begin` must not exceed
  // `end`.
  const std::size_t memoryFrom = std::clamp(file_.Size(), from, to);

  std::string bytes(memoryFrom - from, '\0');
  if (const std::error_code error = file_.ReadAt(from, bytes)) return error;
  if (memoryFrom < to) bytes.append(docRecords_, memoryFrom - file_.Size(), to - memoryFrom);

  for (std::string_view rest = bytes; !rest.empty(); rest.remove_prefix(RecordSize)) {
    lines.push_back(DecodeRecord(rest));
  }
  return {};
}

}  // namespace quilmar
