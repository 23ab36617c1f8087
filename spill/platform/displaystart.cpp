#include "displaystart.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// A message of the toolkit kept until the platform is up.
struct THeldMessage {
  QtMsgType Type;
  // Copies, as the context's pointers need not outlive the handler call.
  QByteArray File, Function, Category;
  int Line;
  QString Text;
};

QtMessageHandler Previous = nullptr;
QList<THeldMessage> Held;

// Keeps a missing name apart from an empty one, so the replayed context has null where the first
// had it.
const char* OrNull(const QByteArray& kept) {
  return kept.isNull() ? nullptr : kept.constData();
}

QString Environment(const char* name) {
  return QString::fromLocal8Bit(qgetenv(name));
}

QMessageLogContext ContextOf(const THeldMessage& message) {
  return {OrNull(message.File), message.Line, OrNull(message.Function), OrNull(message.Category)};
}

// The held messages as the toolkit would have printed them (its message
// pattern applied), every line indented by two spaces.
QByteArray HeldReasons() {
  QByteArray reasons;
  for (const THeldMessage& message : std::as_const(Held)) {
    const QString text = qFormatLogMessage(message.Type, ContextOf(message), message.Text);
    for (const QString& line : text.split(QLatin1Char('\n')))
      reasons += "  " + line.toLocal8Bit() + '\n';
  }
  return reasons;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    Held.append({type, context.file, context.function, context.category, context.line, text});
    return;
  }
  // The fatal message itself is the toolkit's general advice (reinstall the
  // application); the reason is in the warnings before it.
  const QByteArray line = NoDisplayLine(Environment("QT_QPA_PLATFORM"), Environment("DISPLAY")).toLocal8Bit();
  std::fprintf(stderr, "%s\n%s", line.constData(), HeldReasons().constData());
  std::fflush(stderr);
  _exit(1); // inside the application's construction: nothing can be undone safely
}

} // namespace

QString NoDisplayLine(const QString& platform, const QString& display) {
  // The platform is judged first: "wayland" gets this line whatever DISPLAY holds, while "xcb" or
  // an unset variable goes on to the DISPLAY checks.
  if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
    return QStringLiteral("mondakuru: the window system \"%1\" named by QT_QPA_PLATFORM cannot start: "
                          "run it in a desktop session, with QT_QPA_PLATFORM unset.")
        .arg(platform);
  if (display.isEmpty())
    return QStringLiteral("mondakuru: there is no display to show the window on (DISPLAY is not set): "
                          "run it in a desktop session, or set DISPLAY to a running X server.");
  return QStringLiteral("mondakuru: the display \"%1\" named by DISPLAY cannot be reached: "
                        "run it in a desktop session, or set DISPLAY to a running X server.")
      .arg(display);
}

// A display whose socket closes while the toolkit still writes its greeting
// would end the program by SIGPIPE, silently: while the toolkit connects,
// the write fails instead, and the start is refused with its reason.
TDisplayStart::TDisplayStart() : FPipeAction(std::signal(SIGPIPE, SIG_IGN)) {
  Previous = qInstallMessageHandler(HoldMessage);
}

void TDisplayStart::Started() {
  if (!FWatching)
    return;
  FWatching = false;
  std::signal(SIGPIPE, FPipeAction);
  qInstallMessageHandler(Previous);
  for (const THeldMessage& message : std::as_const(Held))
    Previous(message.Type, ContextOf(message), message.Text);
  Held.clear();
}

TDisplayStart::~TDisplayStart() {
  Started();
}
