/*
 * Passes the browser's removal and clean-up commands on to the remover and the clean phase, and
 * has the browser show the outcome.
 */
#include "cleanup/ui/source_cleanup.h"

#include "browser/ui/results_browser.h"
#include "core/ui/progress_window.h"

namespace quilmar {

// The remover keeps a reference to disk_, which must stay declared before it.
SourceCleanup::SourceCleanup(RunTables& tables, ResultsBrowser& browser, const Services& services)
    : browser_(browser),
      remover_(tables, services, disk_, [this] { browser_.Rescreen(); }),
      cleanPhase_(tables, services) {}

void SourceCleanup::RemoveFromFile() { remover_.RemoveFromFile(browser_.Snapshot()); }

void SourceCleanup::RemoveAllFromFile() { remover_.RemoveAllFromFile(browser_.Snapshot()); }

void SourceCleanup::GotoPhase3() {
  frmPercent progress(browser_.window());
  browser_.ShowCleanPhase(cleanPhase_.BuildTable(progress));
}

void SourceCleanup::CleanThisFile(const CleanRequest& request) {
  if (cleanPhase_.Clean(request)) browser_.DropCleanFile(request.Module);
}

}  // namespace quilmar
