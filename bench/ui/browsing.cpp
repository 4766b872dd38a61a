/*
 * Goes through the browser by way of the Driver and keeps, for each kind of change, the longest
 * time with a note of what took it. The categories come first, each with its most used name, its
 * views and its tick boxes; then the first category is put back and the files and routines follow.
 * Every step starts from the choices that the one before it left in the window, so the order bears
 * on what is measured.
 */
#include "bench/ui/browsing.h"

#include <QComboBox>

#include "browser/grid_rows.h"
#include "browser/ui/element_list.h"
#include "platform/code_page.h"

namespace quilmar {
namespace {

// Object names as the window has them. All four are looked up as combo boxes, "Check1" too.
constexpr const char* CategoryCombo = "Combo1";
constexpr const char* FileCombo = "Check1";
constexpr const char* RoutineCombo = "Combo3";
constexpr const char* ViewCombo = "Combo2";

/// The distance between the entries that are tried: a list of thousands is only sampled.
int Stride(int count) { return 1 + count / 600; }

class Tour {
 public:
  Tour(const Driver& driver, const RunTables& tables) : driver_(driver), tables_(tables) {}

  BrowsingTimes Take() {
    const int first = Combo(CategoryCombo).currentIndex();
    for (int index = 0; index < Combo(CategoryCombo).count(); ++index) TryCategory(index);
    driver_.Choose(CategoryCombo, first);
    TryFilesAndRoutines();
    return times_;
  }

 private:
  QComboBox& Combo(const char* name) const { return driver_.Find<QComboBox>(name); }

  static void Time(Timing& slowest, std::string note, const std::function<void()>& action) {
    const double seconds = Timed(action);
    if (seconds > slowest.Seconds) slowest = {seconds, std::move(note)};
  }

  void TimeChoice(Timing& slowest, const char* combo, int index) {
    // The note is read before the choice is made, since the choice may change the list.
    Time(slowest, Combo(combo).itemText(index).toStdString(),
         [&] { driver_.Choose(combo, index); });
  }

  void TryCategory(int index) {
    TimeChoice(times_.Category, CategoryCombo, index);
    const std::string caption = Combo(CategoryCombo).currentText().toStdString();
    const Category category = ViewElement(caption).value_or(Category::DataElements);
    if (category == Category::CommentLines) return;

    TryMostUsedName(category);
    if (category == Category::KeyWords) return;
    // Counts down so as to end on view 0, from which the tick boxes are then tried.
    for (int view = Combo(ViewCombo).count() - 1; view >= 0; --view) {
      TimeChoice(times_.View, ViewCombo, view);
    }
    // Unreferenced and Duplicates, each on and off again.
    for (const char* box : {"Check2", "Check2", "Check3", "Check3"}) {
      Time(times_.View, "tick box in " + caption, [&] { driver_.Click(box); });
    }
  }

  void TryMostUsedName(Category category) {
    auto& list = driver_.Find<ElementList>("List4");
    int mostUsed = 0;
    std::size_t mostRows = 0;
    for (int index = 0; index < std::ssize(list.Entries()); ++index) {
      const std::size_t rows =
          ReferenceRows(tables_, {.CategoryCode = category}, list.Entries()[index]).size();
      // Passes over names without rows, and keeps the first of several with equally many.
      if (rows <= mostRows) continue;
      mostUsed = index;
      mostRows = rows;
    }
    if (mostRows == 0) return;
    Time(times_.Grid,
         AnsiToUtf8(list.Entries()[mostUsed].Text) + ", " + std::to_string(mostRows) + " rows",
         [&] { list.Choose(mostUsed); });
  }

  /// Ends on all files.
  void TryFilesAndRoutines() {
    int fullest = 0;
    int mostRoutines = 0;
    const int files = Combo(FileCombo).count();
    // With 1800 entries the stride is 4, so 1799, 1795 and so on down to 3 are tried.
    for (int file = files - 1; file >= 0; file -= Stride(files)) {
      TimeChoice(times_.File, FileCombo, file);
      if (Combo(RoutineCombo).count() <= mostRoutines) continue;
      fullest = file;
      mostRoutines = Combo(RoutineCombo).count();
    }
    // The loop has ended on another file, and the routine list follows the file chosen. This
    // change is not timed, so it needs a Settle of its own.
    driver_.Choose(FileCombo, fullest);
    Settle();
    for (int routine = mostRoutines - 1; routine >= 0; routine -= Stride(mostRoutines)) {
      TimeChoice(times_.Routine, RoutineCombo, routine);
    }
    TimeChoice(times_.File, FileCombo, 0);
  }

  const Driver& driver_;
  const RunTables& tables_;
  BrowsingTimes times_;
};

}  // namespace

BrowsingTimes SlowestChanges(const Driver& driver, const RunTables& tables) {
  return Tour(driver, tables).Take();
}

}  // namespace quilmar
