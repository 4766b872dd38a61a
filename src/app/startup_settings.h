/// What the main window takes from the settings file at start, and what it gives back.
#pragma once

#include <string>
#include <vector>

#include "core/settings.h"
#include "engine/run_options.h"

namespace quilmar {

/// The names that [Languages] lists, in the order of their keys.
std::vector<std::string> ReadLanguages(const Settings& ini);

/// Why the program cannot start on these settings, for the user; empty when it can.
std::string StartupProblem(const Settings& ini);

/// The options of the last run, with the first language.
RunOptions ReadRunOptions(const Settings& ini);

void SaveOpLevel(Settings& ini, Level level);

/// A window's size in twips, frame included.
struct WindowTwips {
  int Width = 0;
  int Height = 0;

  bool operator==(const WindowTwips&) const = default;
};

/// The size that the browser opens at: as it was left, unless that is small or exceeds the screen.
WindowTwips ReadBrowserSize(const Settings& ini, WindowTwips screen);

void SaveBrowserSize(Settings& ini, WindowTwips size);

}  // namespace quilmar
