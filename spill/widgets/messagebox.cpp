#include "messagebox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>

namespace {

// What a usual title bar needs besides its caption: the window icon, close,
// maximise and minimise buttons and the padding between them.
constexpr int TitleBarRoom = 160;

QMessageBox::Icon IconOf(TBoxKind kind) {
  switch (kind) {
  case bkWarning:
    return QMessageBox::Warning;
  case bkInformation:
    return QMessageBox::Information;
  case bkError:
    break;
  }
  return QMessageBox::Critical;
}

} // namespace

void TMessageBox::Open(QWidget* parent, const QString& caption, const QString& text, TBoxKind kind) {
  Build(parent, caption, text, kind)->exec();
}

// The window manager writes the caption in a font of its own, which the
// window's scale does not reach: as large as the program's at least.
int TMessageBox::MinimumWidth(const QString& caption, const QFont& font) {
  int widest = 0;
  for (QFont title : {QApplication::font(), font}) {
    title.setBold(true);
    widest = std::max(widest, QFontMetrics(title).horizontalAdvance(caption));
  }
  return widest + TitleBarRoom;
}

std::unique_ptr<QMessageBox> TMessageBox::Build(QWidget* parent, const QString& caption, const QString& text,
                                                TBoxKind kind) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  auto box = std::make_unique<QMessageBox>(IconOf(kind), caption, shown, QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  const QFont font = parent ? parent->font() : QApplication::font();
  box->setFont(font);
  // The box takes its layout's least width; a spacer across it sets that.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(MinimumWidth(caption, font), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return box;
}
