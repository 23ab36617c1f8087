// The player panel: when a name box ends its editing, and which picks in the
// colour picker count.
#include "widgets/colorbox.h"
#include "widgets/nameedit.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Listed in the picker's own order, since onlyTheUsersPicksCount compares entry by entry. Other
// tests rely on the same positions as bare indexes: Red is 9, Lime 10 and Blue 12, so moving an
// entry means changing those numbers too.
const char* const ColorNames[] = {"Black",  "Maroon",      "Green",    "Olive",   "Navy",
                                  "Purple", "Teal",        "Gray",     "Silver",  "Red",
                                  "Lime",   "Yellow",      "Blue",     "Fuchsia", "Aqua",
                                  "White",  "Money Green", "Sky Blue", "Cream",   "Medium Gray"};

} // namespace

class TEditingTest : public QObject {
  Q_OBJECT
  std::unique_ptr<TfQuib> Window;
  // Null while a window with real message boxes is open. A test that swaps windows clears it
  // first, because the recorder dies with the old window.
  TBoxRecorder* Recorder = nullptr;    // owned by Window
  std::unique_ptr<QSignalSpy> Reports; // of edName1

  // Slots count from 0 and control names from 1, so Name(0) is edName1.
  TNameEdit* Name(int slot) { return Find<TNameEdit>(*Window, QStringLiteral("edName%1").arg(slot + 1)); }
  TColorBox* Picker() { return Find<TColorBox>(*Window, QStringLiteral("cobColors")); }
  QString Swatch(int slot) { return QStringLiteral("shColor%1").arg(slot + 1); }
  // The name the game has accepted, which lags behind the box until editing ends.
  QString Committed(int slot) { return QString::fromStdString(Window->Game().PlayerNames()[slot]); }

  // Clicks into the first name box and replaces its text, as a user would.
  void Type(const QString& text) {
    QTest::mouseClick(Name(0), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Name(0));
    Name(0)->selectAll();
    QTest::keyClicks(Name(0), text);
  }

  // Shows the window in place of the one before and listens to its first name box.
  bool Open(std::unique_ptr<TfQuib> window) {
    // The spy listens to a box of the old window, so it goes first; the new spy starts again at a
    // count of 0.
    Reports.reset();
    Window = std::move(window);
    Reports = std::make_unique<QSignalSpy>(Name(0), &TNameEdit::editingDone);
    return Present(*Window);
  }

private slots:
  void init() { QVERIFY(Open(RecordingWindow({}, Recorder))); }
  void cleanup() {
    Reports.reset();
    Window.reset();
    Recorder = nullptr;
  }

  // Enter reports even when the text has not changed: the second key press raises the count to 2.
  // A name already held by the other player brings one warning, and the box returns to the last
  // accepted name, Anna.
  void enterCommitsEveryTime() {
    Type(QStringLiteral("Anna"));
    QTest::keyClick(Name(0), Qt::Key_Return);
    QCOMPARE(Reports->count(), 1);
    QCOMPARE(Committed(0), QStringLiteral("Anna"));
    QTest::keyClick(Name(0), Qt::Key_Enter);
    QCOMPARE(Reports->count(), 2);
    QCOMPARE(QApplication::focusWidget(), Name(0));
    Type(QStringLiteral("Spiller 2")); // the other player's name
    QTest::keyClick(Name(0), Qt::Key_Return);
    QCOMPARE(Recorder->Boxes.size(), std::size_t(1));
    QCOMPARE(Recorder->Boxes[0].Text,
             QStringLiteral("Dee Numm ass net valabel! Setzen zréck op dee vu virdrun..."));
    QCOMPARE(Name(0)->text(), QStringLiteral("Anna"));
  }

  // A refused name comes back selected in the box that keeps the focus:
  // what is typed next replaces it, for every kind of refusal.
  void refusedNameComesBackSelected() {
    for (const char* refused : {"", "   ", "Spiller 2"}) {
      Type(QString::fromUtf8(refused));
      if (!*refused)
        QTest::keyClick(Name(0), Qt::Key_Backspace); // the selected name typed over with nothing
      QTest::keyClick(Name(0), Qt::Key_Return);
      QCOMPARE(Name(0)->text(), QStringLiteral("Spiller 1"));
      QCOMPARE(QApplication::focusWidget(), Name(0));
      QCOMPARE(Name(0)->selectedText(), QStringLiteral("Spiller 1"));
      QTest::keyClicks(Name(0), QStringLiteral("Mia"));
      QCOMPARE(Name(0)->text(), QStringLiteral("Mia"));
      QTest::keyClick(Name(0), Qt::Key_Return);
      QCOMPARE(Committed(0), QStringLiteral("Mia"));
      Type(QStringLiteral("Spiller 1"));
      QTest::keyClick(Name(0), Qt::Key_Return);
    }
    QCOMPARE(Recorder->Boxes.size(), std::size_t(3));
    Type(QString());
    QTest::keyClick(Name(0), Qt::Key_Backspace);
    QTest::keyClick(Name(0), Qt::Key_Tab); // refused on the way to the next box: nothing selected behind
    QCOMPARE(QApplication::focusWidget(), Name(1));
    QCOMPARE(Name(0)->text(), QStringLiteral("Spiller 1"));
    QVERIFY(!Name(0)->hasSelectedText());
  }

  void leavingForAnotherControl() {
    Type(QStringLiteral("Ben"));
    QTest::keyClick(Name(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Name(1));
    QCOMPARE(Reports->count(), 1);
    QCOMPARE(Committed(0), QStringLiteral("Ben"));
    Type(QStringLiteral("Bo"));
    // The click moves the focus out of the box before the button acts, so the round caption
    // already shows BO.
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); // the name is taken before the game starts
    QCOMPARE(Drawn(*Window, QStringLiteral("laPlayer")).Text, QStringLiteral("Ronn 1: BO"));
  }

  void refusedNameOnTheWayToStart_data() {
    QTest::addColumn<bool>("realBox");
    QTest::newRow("recorded box") << false;
    QTest::newRow("real box") << true;
  }

  // The warning was open while the button went up: that click is lost, and
  // the button is not left pressed.
  void refusedNameOnTheWayToStart() {
    QFETCH(bool, realBox);
    QTimer closer;
    std::vector<QString> warnings;
    if (realBox) { // closed as soon as it is up
      Recorder = nullptr;
      QVERIFY(Open(std::make_unique<TfQuib>()));
      // The click on Start does not return while a real box is open, so the test cannot close it
      // in its next line. The timer still fires inside the box's own event loop and closes it from
      // there.
      connect(&closer, &QTimer::timeout, [&warnings] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          warnings.push_back(box->text());
          box->close();
        }
      });
      closer.start(10);
    }
    // Typing an empty text sends no keys and only leaves the old name selected; the Backspace then
    // deletes it.
    Type(QString());
    QTest::keyClick(Name(0), Qt::Key_Backspace);
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    QCOMPARE(Recorder ? Recorder->Boxes.size() : warnings.size(), std::size_t(1));
    QCOMPARE(Name(0)->text(), QStringLiteral("Spiller 1"));
    QCOMPARE(Window->Game().Phase(), tpSetup);
    QVERIFY(!Button(*Window, "btStart")->isDown());
    // With the old name restored nothing is left to refuse, so the same click now starts the game.
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    QCOMPARE(Window->Game().Phase(), tpAwaitRoll);
  }

  void otherWindowsDoNotEndEditing() {
    Recorder = nullptr; // a window with the real boxes this time, each closed as soon as it is up
    QVERIFY(Open(std::make_unique<TfQuib>()));
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    });
    closer.start(10);
    Type(QStringLiteral("Cara"));
    Window->mHelpAboutClick();
    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.close();
    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    // Neither the About box nor the other window ended the editing: the game still holds Spiller 1
    // and the focus is still in the box. The Return below then commits Cara, which shows that the
    // typed text survived.
    QCOMPARE(Reports->count(), 0);
    QCOMPARE(Committed(0), QStringLiteral("Spiller 1"));
    QCOMPARE(QApplication::focusWidget(), Name(0));
    QTest::keyClick(Name(0), Qt::Key_Return);
    QCOMPARE(Committed(0), QStringLiteral("Cara"));
  }

  // Tries typing, Return and leaving for another control in turn; once the game has started none
  // of them may report or change the name.
  void lockedBoxNeverReports() {
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    QVERIFY(Name(0)->isReadOnly());
    QVERIFY(!(Name(0)->focusPolicy() & Qt::TabFocus));
    QTest::mouseClick(Name(0), Qt::LeftButton);
    QTest::keyClicks(Name(0), QStringLiteral("X"));
    QTest::keyClick(Name(0), Qt::Key_Return);
    QTest::mouseClick(Button(*Window, "btDice"), Qt::LeftButton); // leaves the box
    QCOMPARE(Reports->count(), 0);
    QCOMPARE(Name(0)->text(), QStringLiteral("Spiller 1"));
    QVERIFY(Recorder->Boxes.empty());
  }

  void swatchKeepsTheFocusPickerTakesIt() {
    Type(QStringLiteral("Dora"));
    PressItem(*Window, Swatch(1), Qt::RightButton);
    QCOMPARE(QApplication::focusWidget(), Name(0));
    QVERIFY(Picker()->isVisible());
    QCOMPARE(Picker()->currentIndex(), 12); // Blue
    PressItem(*Window, Swatch(0), Qt::MiddleButton);
    QCOMPARE(Picker()->currentIndex(), 9); // Red
    QCOMPARE(Reports->count(), 0);
    QTest::mouseClick(Picker(), Qt::LeftButton); // into the picker: the name is tested first
    // The click also opened the list. It is closed so that the Down key goes to the picker itself
    // and moves it one entry, from 9 to 10.
    Picker()->hidePopup();
    QCOMPARE(Reports->count(), 1);
    QCOMPARE(Committed(0), QStringLiteral("Dora"));
    QTest::keyClick(Picker(), Qt::Key_Down); // Lime
    QCOMPARE(Window->Game().PlayerColors()[0], TColor(0x00FF00));
    QVERIFY(!Picker()->isVisible());
  }

  void onlyTheUsersPicksCount() {
    PressItem(*Window, Swatch(1), Qt::LeftButton);
    QCOMPARE(Picker()->count(), 20);
    for (int i = 0; i < 20; ++i)
      QCOMPARE(Picker()->itemText(i), QString::fromLatin1(ColorNames[i]));
    QVERIFY(!Picker()->isEditable());
    QCOMPARE(
        Picker()->itemDelegate()->sizeHint(QStyleOptionViewItem(), Picker()->model()->index(0, 0)).height(),
        20);

    // Lime is chosen because it lies just below Red: one Up key then lands on the colour player 1
    // already has. The picker staying open and player 2 staying blue show that this selection was
    // not taken as a choice.
    Picker()->setCurrentIndex(10); // selections by the program are no choices
    QVERIFY(Picker()->isVisible());
    // A TColor keeps blue in its high byte, so 0xFF0000 is the blue that the swatch check below
    // writes as QColor(0, 0, 255).
    QCOMPARE(Window->Game().PlayerColors()[1], TColor(0xFF0000));
    Picker()->setFocus();
    QTest::keyClick(Picker(), Qt::Key_Up); // Red, the colour of player 1
    QCOMPARE(Recorder->Boxes.size(), std::size_t(1));
    QCOMPARE(Recorder->Boxes[0].Text,
             QStringLiteral("Déi Faarf ass net valabel! Setzen zréck op déi vu virdrun..."));
    QCOMPARE(Window->Game().PlayerColors()[1], TColor(0xFF0000));
    // A refused pick closes the picker just as an accepted one does.
    QVERIFY(!Picker()->isVisible());
    QCOMPARE(Drawn(*Window, Swatch(1)).Brush, QColor(0, 0, 255));
  }
};

// Supplies a main with the QApplication that widgets need, and runs init and cleanup around each
// test.
QTEST_MAIN(TEditingTest)
#include "editing_test.moc"
