// The edit boxes (the task and the steps' texts, the players' numbers and
// names) copy their drawn panel instead of drawing it anew, and the push
// buttons their bevel: on the screen they must look exactly as the style
// itself draws them, in every state they show (plain, focused, under the
// mouse, pressed, disabled, a name being typed) and after every text the
// rules give them.
#include "windowfixture.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <vector>

class TStepBoxesTest : public QObject, TScriptedWindow {
  Q_OBJECT

  std::vector<QLineEdit*> Boxes() {
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : Window->findChildren<QLineEdit*>())
      if (box->isVisible())
        boxes.push_back(box);
    return boxes;
  }

  // The control as the window draws it, and as the program's style draws it.
  static QImage Shown(QWidget* control) { return control->grab().toImage(); }
  static QImage DrawnByStyle(QWidget* control) {
    QStyle* own = control->style();
    control->setStyle(QApplication::style());
    const QImage drawn = control->grab().toImage();
    control->setStyle(own);
    return drawn;
  }

  void CompareButtons(const char* when) {
    for (const char* name : {"btStart", "btDice"}) {
      QPushButton* button = Button(*Window, name);
      QVERIFY(button);
      const QImage shown = Shown(button);
      const QString state = QString::fromLatin1(button->isEnabled() ? "enabled" : "disabled");
      QVERIFY2(
          shown == DrawnByStyle(button),
          qPrintable(QStringLiteral("%1 %2 (\"%3\", %4)")
                         .arg(QString::fromLatin1(name), QString::fromLatin1(when), button->text(), state)));
    }
  }

  void CompareAll(const char* when) {
    const std::vector<QLineEdit*> boxes = Boxes();
    QVERIFY(boxes.size() >= 4);
    for (QLineEdit* box : boxes) {
      const QImage shown = Shown(box); // first as the window draws it, then by the style
      QVERIFY2(shown == DrawnByStyle(box),
               qPrintable(QStringLiteral("%1 %2 (\"%3\")").arg(box->objectName(), when, box->text())));
    }
  }

private slots:
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  void boxesLookAsTheStyleDrawsThem() {
    CompareAll("at the start");
    auto* name = Window->findChild<QLineEdit*>(QStringLiteral("edName1"));
    QVERIFY(name && !name->isReadOnly());
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A);
    CompareAll("with a name being typed");
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    Script.RollOnce(4);
    PlayRoll(*Window);
    CompareAll("after a roll");
    for (QLineEdit* box : Boxes()) { // each one focused, then under the mouse, then plain again
      QTest::mouseClick(box, Qt::LeftButton);
      QVERIFY(box->hasFocus());
      CompareAll("with one box focused");
      QTest::mouseMove(box);
      CompareAll("under the mouse");
    }
    Button(*Window, "btStart")->setFocus();
    CompareAll("with the focus elsewhere");
    const int cell = 0;
    ClickItem(*Window, QStringLiteral("stSum%1").arg(cell + 1));
    CompareAll("after an answer");
  }

  void buttonsLookAsTheStyleDrawsThem() {
    CompareButtons("at the start");
    QPushButton* start = Button(*Window, "btStart");
    QPushButton* dice = Button(*Window, "btDice");
    QTest::mousePress(start, Qt::LeftButton);
    CompareButtons("with Start pressed");
    QTest::mouseRelease(start, Qt::LeftButton);
    CompareButtons("after Start");
    QTest::mouseMove(dice);
    CompareButtons("with the die's button under the mouse");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the focus drawn as the keyboard moved it
    dice->setFocus(Qt::TabFocusReason);
    CompareButtons("with the die's button focused by the keyboard");
    Script.RollOnce(4);
    PlayRoll(*Window);
    CompareButtons("after a roll");
    ClickItem(*Window, QStringLiteral("stSum1"));
    CompareButtons("after an answer");
  }
};

QTEST_MAIN(TStepBoxesTest)
#include "stepboxes_test.moc"
