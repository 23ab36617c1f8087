// The real controls of the player panel as a screen reader meets them: the
// name boxes with their text runs, their states, their caret, selection and
// character places, the number boxes, and the picker with its actions and
// its list.
#include "widgets/colorbox.h"
#include "widgets/nameedit.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>

#include <vector>

class TControlTreeTest : public QObject, TScriptedWindow {
  Q_OBJECT

  QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

private slots:
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  // A name box's text is one run of no attributes at every offset, so that a
  // reader speaks it whole; it is editable until the game locks it, then
  // read-only and still focusable by a click, as it is.
  void nameBoxes() {
    for (const char* name : {"Mia", "Noah", "Spiller 1", "A"}) {
      Rename(*Window, 0, QString::fromUtf8(name));
      QAccessibleTextInterface* text = Of(NameBox(*Window, 0))->textInterface();
      QVERIFY(text);
      const int count = text->characterCount();
      QCOMPARE(count, int(qstrlen(name)));
      QCOMPARE(text->text(0, count), QString::fromUtf8(name));
      for (int offset = 0; offset <= count; ++offset) {
        int start = -1, end = -1;
        QVERIFY(text->attributes(offset, &start, &end).isEmpty());
        QVERIFY2(start == 0 && end == count, name);
      }
      int start = -1, end = -1;
      QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QString::fromUtf8(name));
    }
    for (bool locked : {false, true}) {
      if (locked)
        QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
      for (int slot = 0; slot < 2; ++slot) {
        QAccessibleInterface* box = Of(NameBox(*Window, slot));
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->state().editable, !locked);
        QCOMPARE(box->state().readOnly, locked);
        QVERIFY(box->state().focusable);
        QCOMPARE(bool(box->editableTextInterface()), !locked);
        // The bridge sets a box's text by its value where it has no editing
        // interface: a locked name stays.
        const QString before = NameBox(*Window, slot)->text();
        const QString offered = QStringLiteral("Ben %1").arg(slot + 1);
        box->setText(QAccessible::Value, offered);
        QCOMPARE(NameBox(*Window, slot)->text(), locked ? before : offered);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Numm vum Spiller %1").arg(slot + 1));
      }
    }
  }

  // Where the caret is, what is selected and where each character is drawn,
  // as a reader asks for them with the caret at the name's start, inside it
  // and at its end.
  void nameBoxCaretAndSelection() {
    const QString name = QStringLiteral("Noah");
    Rename(*Window, 0, name);
    TNameEdit* edit = NameBox(*Window, 0);
    QAccessibleTextInterface* text = Of(edit)->textInterface();
    QVERIFY(text);
    std::vector<int> caretX; // where the box draws the caret before each character, and after the last
    for (int at = 0; at <= name.size(); ++at) {
      edit->setCursorPosition(at);
      caretX.push_back(edit->mapToGlobal(edit->CaretRect().center()).x());
    }
    for (int caret : {0, 2, int(name.size())}) {
      edit->setCursorPosition(caret);
      int start = -1, end = -1;
      const int atCaret = -2; // the offset Qt's text interfaces take for the caret
      QCOMPARE(text->textAtOffset(atCaret, QAccessible::CharBoundary, &start, &end), name.mid(caret, 1));
      for (int i = 0; i < name.size(); ++i) {
        const QRect r = text->characterRect(i);
        const std::size_t at = static_cast<std::size_t>(i);
        QVERIFY2(qAbs(r.left() - caretX[at]) <= 1 && qAbs(r.width() - (caretX[at + 1] - caretX[at])) <= 1,
                 qPrintable(QStringLiteral("caret %1, character %2").arg(caret).arg(i)));
      }
      QVERIFY(text->characterRect(int(name.size())).isNull());
    }

    struct TSelection {
      int Start, Length;
    };
    for (const TSelection cut : {TSelection{1, 2}, TSelection{0, 4}, TSelection{3, 1}, TSelection{0, 0}}) {
      edit->setSelection(cut.Start, cut.Length);
      QCOMPARE(text->selectionCount(), cut.Length ? 1 : 0);
      int start = -1, end = -1;
      text->selection(0, &start, &end);
      QCOMPARE(start, cut.Start);
      QCOMPARE(end, cut.Start + cut.Length);
      text->selection(1, &start, &end); // there is one selection at most
      QVERIFY(start == 0 && end == 0);
    }

    // Scrolled to a part of the name, the caret stands at its start.
    for (const TSelection part : {TSelection{1, 2}, TSelection{0, 4}}) {
      text->scrollToSubstring(part.Start, part.Start + part.Length);
      QCOMPARE(edit->cursorPosition(), part.Start);
    }
  }

  // The number boxes are named; the picker speaks its colour in words, and
  // its list is in the tree only while it is open.
  void numberBoxesAndPicker() {
    for (int slot = 0; slot < MaxPlayers; ++slot) {
      auto* number = Find<QLineEdit>(*Window, QStringLiteral("edPlayer%1").arg(slot + 1));
      QCOMPARE(Of(number)->text(QAccessible::Name), QStringLiteral("Nummer vum Spiller %1").arg(slot + 1));
      QCOMPARE(Of(number)->text(QAccessible::Value), QString::number(slot + 1));
    }
    ClickItem(*Window, QStringLiteral("shColor1"));
    auto* picker = Find<TColorBox>(*Window, QStringLiteral("cobColors"));
    QVERIFY(picker && picker->isVisible());
    QAccessibleInterface* box = Of(picker);
    QCOMPARE(box->role(), QAccessible::ComboBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Rout"));
    QCOMPARE(box->childCount(), 0); // the list is closed
    QString duringRefusal;
    Recorder->OnBox = [&] { duringRefusal = box->text(QAccessible::Name); };
    picker->setCurrentIndex(TColorBox::IndexOf(0xFF0000)); // the other player's blue
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Blo"));
    picker->showPopup();
    QTRY_VERIFY(picker->view()->isVisible());
    QCOMPARE(box->childCount(), 1);
    QAccessibleInterface* list = box->child(0);
    QVERIFY(list && list->object() == picker->view() && box->indexOfChild(list) == 0);
    QCOMPARE(list->parent(), box);
    QCOMPARE(list->childCount(), TColorBox::ColorCount);
    const QStringList words = {QStringLiteral("Schwaarz"), QStringLiteral("Donkelrout"),
                               QString::fromUtf8("Gréng")};
    for (int i = 0; i < TColorBox::ColorCount; ++i) {
      QAccessibleInterface* entry = list->child(i);
      QVERIFY(entry && entry->role() == QAccessible::ListItem && entry->parent() == list);
      QCOMPARE(list->indexOfChild(entry), i);
      QCOMPARE(entry->childCount(), 0);
      const QRect place = entry->rect();
      QCOMPARE(entry->state().invisible, !list->rect().intersects(place));
      QVERIFY(entry->state().selectable && entry->state().focusable);
      QCOMPARE(entry->state().selected, i == picker->currentIndex());
      if (!entry->state().invisible)
        QCOMPARE(list->childAt(place.center().x(), place.center().y()), entry);
      if (i < words.size())
        QCOMPARE(entry->text(QAccessible::Name), words[i]);
    }
    QCOMPARE(list->child(9)->text(QAccessible::Name), QStringLiteral("Rout"));
    QVERIFY(!list->child(TColorBox::IndexOf(0xFF0000))->state().invisible);
    QVERIFY(!list->child(TColorBox::ColorCount));
    Window->cobColorsChange(picker->currentIndex());
    QCOMPARE(duringRefusal, QStringLiteral("Blo"));
    picker->hidePopup();
    QTRY_VERIFY(!picker->view()->isVisible());
    QCOMPARE(box->childCount(), 0);
    for (int i = 0; i < TColorBox::ColorCount; ++i) // a closed list shows no entry
      QVERIFY2(list->child(i)->state().invisible && !list->child(i)->state().focused,
               qPrintable(QString::number(i)));
  }

  // The picker's actions as a screen reader offers them: showing the menu and
  // pressing each open the list and close it again; taking the focus leaves
  // it as it is.
  void pickerActions() {
    ClickItem(*Window, QStringLiteral("shColor1"));
    auto* picker = Find<TColorBox>(*Window, QStringLiteral("cobColors"));
    QVERIFY(picker && picker->isVisible());
    QAccessibleActionInterface* actions = Of(picker)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), (QStringList{QAccessibleActionInterface::showMenuAction(),
                                                  QAccessibleActionInterface::pressAction(),
                                                  QAccessibleActionInterface::setFocusAction()}));
    for (const QString& action :
         {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()}) {
      actions->doAction(action);
      QTRY_VERIFY2(picker->view()->isVisible(), qPrintable(action));
      actions->doAction(action);
      QTRY_VERIFY2(!picker->view()->isVisible(), qPrintable(action));
    }
    Window->activateWindow();
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QVERIFY(!picker->view()->isVisible());
    QTRY_VERIFY(picker->hasFocus());
    QVERIFY(!picker->view()->isVisible());
  }
};

QTEST_MAIN(TControlTreeTest)
#include "controltree_test.moc"
