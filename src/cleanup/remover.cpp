/*
 * Carries out a removal that the user asks for in the browser, from the choice of definitions to
 * the report afterwards. `MakeRequest` turns the selection into a request or explains why it
 * cannot, and `Remove` checks the file, rewrites its bytes in memory and replaces it on disk. Each
 * module has a history that translates the run's line numbers into present ones, so several
 * removals can follow one analysis. It must be updated after the file is replaced and before the
 * tables are marked, because the marking asks it which lines are gone.
 */
#include "cleanup/remover.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "browser/occurrences.h"
#include "cleanup/messages.h"
#include "cleanup/replace_source.h"
#include "cleanup/rewrite.h"
#include "core/backup.h"
#include "core/editor.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace quilmar {
namespace {

/// Marks the element's definitions among `lines` for which `isGone` holds.
template <typename Predicate>
void MarkDefinitions(ElementRecord& element, LineRange lines, Predicate isGone) {
  // The binary search needs the occurrences sorted by line.
  auto occurrence =
      std::ranges::lower_bound(element.Occurrences, lines.Begin, {}, &Occurrence::Line);
  for (; occurrence != element.Occurrences.end() && occurrence->Line < lines.End; ++occurrence) {
    if (occurrence->Role == Role::Defines && isGone(*occurrence)) occurrence->Code = Code::Removed;
  }
}

}  // namespace

// The histories are looked up by module number, so `FileDigests` must be in module order.
Remover::Remover(RunTables& tables, const Services& services, FileOperations& files,
                 std::function<void()> rescreen)
    : tables_(tables),
      services_(services),
      files_(files),
      rescreen_(std::move(rescreen)),
      histories_(tables.FileDigests.begin(), tables.FileDigests.end()) {}

void Remover::RemoveFromFile(const BrowserSnapshot& browser) {
  const std::optional<Request> request = MakeRequest(browser, CurrentDefinition);
  if (!request) return;
  // `MakeRequest` never returns a request without definitions, so the first one exists.
  const std::string text = AnsiToUtf8(tables_.SourceText(request->Definitions[0].Line));
  if (UserAgrees(*request, text)) Remove(*request);
}

void Remover::RemoveAllFromFile(const BrowserSnapshot& browser) {
  const std::optional<Request> request = MakeRequest(browser, ListedDefinitions);
  if (request && UserAgrees(*request, "Entire list ")) Remove(*request);
}

std::optional<Remover::Request> Remover::MakeRequest(const BrowserSnapshot& browser,
                                                     Chooser choose) const {
  // The empty optional lets each refusal below be a single return.
  const auto refuse = [this](const std::string& reason) {
    services_.User.Message(reason);
    return std::nullopt;
  };
  const Category category = browser.Criteria.CategoryCode;
  if (!browser.Criteria.UnrefView()) return refuse("Select Unreferenced members first");
  if (!IsRemovable(category)) {
    return refuse(
        "Only Whole routines/UDTs/External Functions can be auto-removed in this version");
  }
  ChosenForRemoval chosen = choose(tables_, browser);
  if (chosen.Definitions.empty()) {
    // The selection may consist wholly of elements with no definition to take out. They are then
    // named as work to be done by hand, rather than reported as no selection.
    if (chosen.WithoutDefinition.empty()) return refuse("There is no current selection");
    std::vector<std::string> names;
    for (const ElementId element : chosen.WithoutDefinition) {
      names.emplace_back(tables_.MemTable[element].Name);
    }
    return refuse(NothingRemovedMessage(LeftAloneMessage({}, {}, names)));
  }
  if (const auto doubt = DoubtAboutRun(tables_)) return refuse(NothingRemovedMessage(*doubt));
  // The first definition decides the file for the whole request, so the chooser must return
  // definitions from one module only.
  const ModuleIndex module = tables_.ModuleOf(chosen.Definitions[0].Line);
  return Request{module, CodeOf(category), std::move(chosen.Definitions),
                 std::move(chosen.WithoutDefinition)};
}

bool Remover::UserAgrees(const Request& request, const std::string& what) const {
  const Path& path = tables_.FilePaths[request.Module];
  // A routine in a class file takes two confirmations, and a no to either ends the removal.
  if (request.Code == Code::Routine && HasExtension(path, ".cls") &&
      !services_.User.Confirm("Class routines that are marked as default members may\r\n"
                              "indeed be referenced. Continue only if you're sure\r\n"
                              "that this is not the default property. Continue..?")) {
    return false;
  }
  return services_.User.Confirm("Remove " + what + "\r\nfrom " + path.string() + " ?");
}

bool Remover::MayRewrite(const Path& path) const {
  // Tested before the file is read or a backup offered, so that the user does not answer questions
  // in vain.
  const std::error_code error = files_.CheckWritable(path);
  if (!error) return true;
  const bool readOnly = error == std::errc::permission_denied;
  services_.User.Message(
      NotReplacedMessage(path, readOnly ? "The file is read-only." : error.message()));
  return false;
}

bool Remover::BackedUpIfWanted(const Path& path) const {
  Prompts& user = services_.User;
  // Declining a backup counts as consent to go on. The result is false only when a backup was
  // wanted, failed, and the user then chose to stop.
  if (!user.Confirm("Backup current " + path.string() + " before saving changes ?")) return true;
  files_.RemoveStaleDrafts(path.parent_path());
  return BackupFile(path, user) || user.Confirm("Could not create backup, proceed with removal..?");
}

void Remover::Remove(const Request& request) {
  Prompts& user = services_.User;
  const Path& path = tables_.FilePaths[request.Module];
  if (!MayRewrite(path)) return;

  std::string bytes;
  if (const std::error_code error = files_.Read(path, bytes)) {
    return user.Message(NotReplacedMessage(path, error.message()));
  }
  // Any edit at all may have added a reference to what was unreferenced.
  if (!histories_[request.Module].Matches(bytes)) {
    return user.Message(NothingRemovedMessage(ChangedSinceRun(path)));
  }

  // Targets, definitions and verdicts share one order, which `LeftAloneMessage` and `MarkRemoved`
  // rely on.
  const std::vector<Target> targets = Targets(request);
  const Rewrite rewrite = RewriteSource(bytes, targets, tables_);
  // Up to here nothing has been written, so the reasons can be given and the file left as it is.
  if (rewrite.Removed.empty()) {
    return user.Message(
        NothingRemovedMessage(LeftAloneMessage(targets, rewrite.Verdicts, StillDefined(request))));
  }
  for (const std::string& header : rewrite.OutOfSequence) {
    user.Message("Out of sequence:" + AnsiToUtf8(header));
  }

  // Only now is it certain that the file will change, and worth a generation of its backups.
  if (!BackedUpIfWanted(path)) return;
  // When this fails, neither the history nor the tables may change, since they would describe a
  // removal that did not take place.
  if (!ReplaceSource({path, bytes, rewrite.Bytes}, files_, services_)) return;
  // Without this, the next removal from the same file would find bytes that do not match, and be
  // refused as changed since the run.
  histories_[request.Module].Record(rewrite);
  MarkRemoved(request, rewrite);
  rescreen_();
  // A type takes its members with it.
  Announce(path, rewrite, LeftAloneMessage(targets, rewrite.Verdicts, StillDefined(request)));
}

std::vector<Target> Remover::Targets(const Request& request) const {
  const FileHistory& history = histories_[request.Module];
  std::vector<Target> targets;
  for (const ChosenDefinition& definition : request.Definitions) {
    const int runLine = tables_.Listing.ItemData(definition.Line);
    // A line that an earlier removal took out has no present number. It becomes -1, which matches
    // no line, and the target is reported as NotFound.
    targets.push_back({.Name = std::string(tables_.MemTable[definition.Element].Name),
                       .Code = request.Code,
                       .Line = history.LineNow(runLine).value_or(-1),
                       .Text = history.TextNow(runLine, tables_.SourceText(definition.Line))});
  }
  return targets;
}

void Remover::MarkRemoved(const Request& request, const Rewrite& rewrite) {
  // A routine takes its own constants, variables and labels with it.
  const FileHistory& history = histories_[request.Module];
  // These are lines of the listing, which covers all modules; `ItemData` turns one into the line
  // that the history knows.
  const LineRange lines = tables_.ModuleLines(request.Module);
  // Looking at only those elements that occur in the file keeps many removals from many files
  // linear in their number.
  if (elementsByModule_.empty()) elementsByModule_ = ElementsByModule(tables_, tables_.MemIndex);
  for (const ElementId id : elementsByModule_[request.Module]) {
    MarkDefinitions(tables_.MemTable[id], lines, [&](const Occurrence& occurrence) {
      // Anything whose line is gone from the file is marked, whether or not it was chosen.
      return !history.LineNow(tables_.Listing.ItemData(occurrence.Line));
    });
  }
  // A label's line may have stayed.
  for (std::size_t index = 0; index < request.Definitions.size(); ++index) {
    // Verdicts are matched to definitions by index, so `Targets` must not leave any out.
    if (!IsGone(rewrite.Verdicts[index])) continue;
    const ChosenDefinition& chosen = request.Definitions[index];
    // The range is the one line of the definition, and only labels are marked, as other
    // definitions on a line that stayed are still there.
    MarkDefinitions(tables_.MemTable[chosen.Element], {chosen.Line, chosen.Line + 1},
                    [](const Occurrence& occurrence) { return occurrence.Code == Code::Label; });
  }
}

// The answer depends on when it is asked. Before `MarkRemoved` it lists all that are defined in
// this file; afterwards, those that went with a removed block are left out.
std::vector<std::string> Remover::StillDefined(const Request& request) const {
  const LineRange lines = tables_.ModuleLines(request.Module);
  const auto isStanding = [&](const Occurrence& occurrence) {
    // An element may also be defined in other modules, and those definitions do not count here.
    return occurrence.Role == Role::Defines && occurrence.Code != Code::Removed &&
           lines.Contains(occurrence.Line);
  };
  std::vector<std::string> names;
  for (const ElementId element : request.WithoutDefinition) {
    const ElementRecord& record = tables_.MemTable[element];
    if (std::ranges::any_of(record.Occurrences, isStanding)) names.emplace_back(record.Name);
  }
  return names;
}

void Remover::Announce(const Path& path, const Rewrite& rewrite,
                       const std::string& leftAlone) const {
  // If the time cannot be converted, the text is still put on the clipboard, under a header that
  // begins "01/00/00".
  const std::tm now = FileTimeToDate(std::time(nullptr)).value_or(std::tm{});
  // The removed text is on the clipboard before the first message appears, so it can be pasted
  // while the user is still answering.
  services_.Shell.SetClipboardText(RemovedText(rewrite.Removed, path, now));
  services_.User.Message("File Replaced:" + path.string());
  if (!leftAlone.empty()) services_.User.Message(leftAlone);
  if (services_.User.Confirm("Open file for inspection ?")) EditFile(services_, path);
}

}  // namespace quilmar
