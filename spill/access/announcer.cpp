#include "announcer.h"

#include "tables/windowtexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>
#include <QTimer>

namespace {

class TAccessibleAnnouncer : public QAccessibleWidget {
public:
  explicit TAccessibleAnnouncer(TAnnouncer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QString text(QAccessible::Text part) const override {
    if (part == QAccessible::Name)
      return static_cast<const TAnnouncer*>(object())->Message();
    return QAccessibleWidget::text(part);
  }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TAnnouncer") && object && object->isWidgetType())
    return new TAccessibleAnnouncer(static_cast<TAnnouncer*>(object));
  return nullptr;
}

// Each text is read as a sentence of its own.
QString Sentence(const QString& text) {
  const QChar last = text.back();
  return (last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?'))
             ? text
             : text + QLatin1Char('.');
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
  static const bool installed = (QAccessible::installFactory(AnnouncerFactory), true);
  (void)installed;
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  setUpdatesEnabled(false); // it draws nothing: showing and hiding it repaints nothing
  hide();                   // shown with the first message
}

void TAnnouncer::Say(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty())
    return;
  if (FPending.isEmpty())
    QTimer::singleShot(0, this, &TAnnouncer::Flush);
  FPending.append(Sentence(trimmed));
}

// Orca speaks a notification on its show event; several shows within one pass
// of the event loop reach it as the last one only.
void TAnnouncer::Flush() {
  if (FPending.isEmpty())
    return;
  hide();
  FMessage = FPending.join(QLatin1Char(' '));
  FPending.clear();
  show();
}

void TAnnouncer::paintEvent(QPaintEvent*) {}

QString StepStateText(bool highlighted) {
  return highlighted ? QString::fromUtf8(WindowText::CurrentStep) : QString();
}

QString TurnStateText(bool current) {
  return current ? QString::fromUtf8(WindowText::CurrentPlayer) : QString();
}

void SetAccessibleLanguage() {
  QLocale::setDefault(QLocale(QLocale::Luxembourgish, QLocale::Luxembourg));
}
