#include "messagebox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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

int TMessageBox::MinimumWidth(const QString& caption) {
  QFont title = QApplication::font();
  title.setBold(true);
  return QFontMetrics(title).horizontalAdvance(caption) + TitleBarRoom;
}

std::unique_ptr<QMessageBox> TMessageBox::Build(QWidget* parent, const QString& caption, const QString& text,
                                                TBoxKind kind) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  auto box = std::make_unique<QMessageBox>(IconOf(kind), caption, shown, QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  box->setFont(QApplication::font());
  // The box takes its layout's least width; a spacer across it sets that.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(MinimumWidth(caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return box;
}
