/// The browser on the example project, and a user who works it with keys and mouse.
#pragma once

#include <memory>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>

#include "browser/lists.h"
#include "browser/ui/element_list.h"
#include "browser/ui/reference_grid.h"
#include "browser/ui/results_browser.h"
#include "core/ui/buffer_view.h"
#include "support/analysis.h"

namespace quilmar {

// Start() builds a browser over the tables that SetUp() analysed, and the helpers act on its
// controls by name. They look a control up on every call, so they go on working after Start() has
// replaced the browser, while a reference kept from before dangles.
class BrowserTest : public testing::Test, public Analysis {
 protected:
  void SetUp() override {
    AnalyseProject(ExampleProject());
    Start();
  }

  /// As after a new start of the program.
  void Start() {
    browser_ = std::make_unique<ResultsBrowser>(All);
    // Tests derive pixel positions from this size, such as 400 for 0.4 of the width.
    browser_->resize(1000, 532);
    browser_->GotoPhase2(*Tables, "Library.vbp");
    browser_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(browser_.get()));
  }

  template <typename Child = QWidget>
  Child& Find(const char* name) const {
    // Name and type must both match, so menu items are asked for as QAction. A missing child
    // throws, which fails the test.
    auto* child = browser_->findChild<Child*>(name);
    if (child == nullptr) throw std::logic_error(std::string("the browser has no ") + name);
    return *child;
  }

  ElementList& List() const { return Find<ElementList>("List4"); }
  ReferenceGrid& Grid() const { return Find<ReferenceGrid>("fg3"); }
  BufferView& Source() const { return Find<BufferView>("List6"); }

  Texts Entries() const { return TextsOf(List().Entries()); }
  Texts Rows() const { return TextsOf(Grid().Grid()); }
  std::string Label(const char* name) const { return Find<QLabel>(name).text().toStdString(); }
  std::string Combo(const char* name) const {
    return Find<QComboBox>(name).currentText().toStdString();
  }
  std::string SourceLine() const {
    std::string room;
    // The copy is made while room still exists. With no line chosen, index -1 is asked for.
    return std::string(Source().Content().Line(Source().ListIndex().value_or(-1), room));
  }
  std::string Setting(const char* key) const { return Ini.GetIniValue("Startup", key); }
  bool Offered(const char* item) const { return Find<QAction>(item).isVisible(); }

  /// Types over a box's text.
  void Type(const char* box, const char* text) const {
    Find(box).setFocus();
    // Ctrl+A selects the old text for the first key to replace. An empty text types nothing and
    // leaves the selection standing.
    QTest::keyClick(&Find(box), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&Find(box), text);
  }

  void Enter(const char* box, const char* text) const {
    Type(box, text);
    QTest::keyClick(&Find(box), Qt::Key_Return);
  }

  /// Picks from a combo's open list.
  void Pick(const char* name, const char* text) const {
    auto& combo = Find<QComboBox>(name);
    combo.showPopup();
    // Return in the open list confirms the choice as a user would, so the combo emits activated,
    // which setting its index in code would not.
    combo.view()->setCurrentIndex(combo.model()->index(combo.findText(text), 0));
    QTest::keyClick(combo.view(), Qt::Key_Return);
  }

  void Click(const char* button) const {
    // A check box answers only on its box and caption, so the point lies near the left edge
    // instead of in the middle.
    QTest::mouseClick(&Find<QAbstractButton>(button), Qt::LeftButton, {}, {6, 8});
  }

  static void ClickCell(QAbstractItemView& view, int row, int column = 0,
                        Qt::MouseButton button = Qt::LeftButton) {
    const QRect cell = view.visualRect(view.model()->index(row, column));
    QTest::mouseClick(view.viewport(), button, {}, cell.topLeft() + QPoint(4, 4));
  }

  void Trigger(const char* item) const { Find<QAction>(item).trigger(); }

  std::unique_ptr<ResultsBrowser> browser_;
};

}  // namespace quilmar
