/*
 * Clicks through the settings dialog and reads back what it leaves in the settings file and the
 * printer. Each opening builds a new dialog on the same file, so a second one shows what was
 * remembered. Choices are written on O.K., while fonts and paper take effect as soon as their own
 * dialogs are accepted.
 */
#include "reports/ui/settings_dialog.h"

#include <QComboBox>
#include <QFontDialog>

#include <gmock/gmock.h>

#include "reports/ui/clicks.h"
#include "support/next_dialog.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

class SettingsDialog : public testing::Test {
 protected:
  SettingsDialog() {
    // Without these sections the dialog starts from its defaults and not from the shipped
    // settings.
    for (const char* section : {"Startup", "CD1", "CD2"}) box.Ini.DeleteIniSection(section);
  }

  ZO_TEST& Open(const Scope& scope = {}) {
    dialog.emplace(box.Ini, scope, printer, nullptr);
    dialog->show();
    return *dialog;
  }

  // Ends each value with a semicolon, so a key without a value still shows as an empty place: two
  // of them give ";;".
  std::string Stored(std::string_view section, std::initializer_list<const char*> keys) const {
    std::string values;
    for (const char* key : keys) values += box.Ini.GetIniValue(section, key) + ";";
    return values;
  }

  Sandbox box;
  Printer printer;
  // Declared last so that it goes before the settings and the printer it was given.
  std::optional<ZO_TEST> dialog;
};

TEST_F(SettingsDialog, ChoicesAreStoredAndComeBackExceptForTheTextFile) {
  // Read as a number and written back as 0.5, without the unit.
  box.Ini.SetIniValue("Startup", "TopMargin", ".5 inch");
  Open({.SelModule = 1, .SelRoutine = 4});
  EXPECT_TRUE(Button(*dialog, "Current &Routine")->isChecked());
  EXPECT_TRUE(Button(*dialog, "&Both")->isChecked());
  const int fullHeight = dialog->height();
  for (const char* caption : {"&Cross-reference listing", "En&hanced cross-reference",
                              "No &Page Headings", "Output to &text file", "&O.K."}) {
    Click(*dialog, caption);
  }
  EXPECT_LT(dialog->height(), fullHeight);
  EXPECT_TRUE(dialog->Chosen().TextOutput);
  // Flags are stored as -1 and 0. The cross-reference choice alone replaces Both, hence 0 for
  // PrintSource and -1 for PrintQuil.
  EXPECT_EQ(Stored("Startup", {"TopMargin", "LeftMargin", "SuppressUsage", "HideHeadings",
                               "RoutineOnly", "FileOnly", "prfsel", "PrintSource", "PrintQuil"}),
            "0.5;0;-1;-1;-1;0;False;0;-1;");
  EXPECT_EQ(Stored("CD1", {"FontName", "FontSize", "FontBold", "FontUnderLine", "FontItalic"}),
            "Courier;10;-1;0;0;");
  EXPECT_EQ(Stored("CD2", {"FontName", "FontSize", "FontBold", "ToText"}), "Courier;8;0;-1;");

  // ToText was stored as -1, yet the new dialog opens at full height with text output off.
  Click(Open(), "&O.K.");
  const ReportSettings& again = dialog->Chosen();
  EXPECT_EQ(dialog->height(), fullHeight);
  EXPECT_TRUE(!again.PrintSource && again.PrintQuil && again.SuppressUsage);
  EXPECT_TRUE(again.Style.HideHeadings && !again.TextOutput);
}

TEST_F(SettingsDialog, CancelKeepsOnlyTheFontsAndThePaper) {
  Click(Open(), "&Source Program listing");
  OnNextDialog<QFontDialog>([](QFontDialog& fonts) {
    fonts.setCurrentFont(QFont("Liberation Serif", 12));
    fonts.accept();
  });
  Click(*dialog, "Set T&ext Font");
  OnNextDialog<QDialog>([](QDialog& setup) {
    // The orientation is the last combo box of the page setup.
    setup.findChildren<QComboBox*>().back()->setCurrentText("Landscape");
    // Left open, the dialog would be cancelled by the helper and the paper would stay as it was.
    setup.accept();
  });
  Click(*dialog, "Page Setup");
  Click(*dialog, "Cancel");

  EXPECT_EQ(Stored("Startup", {"PrintSource", "PrintQuil"}), ";;");
  EXPECT_EQ(Stored("CD2", {"FontName", "FontSize"}), "Liberation Serif;12;");
  EXPECT_GT(printer.Page().PrintWidth, printer.Page().PrintHeight);
}

}  // namespace
}  // namespace quilmar
