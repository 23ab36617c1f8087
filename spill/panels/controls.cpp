// The panels' shared builders.
#include "controls.h"

#include "scene/scaling.h"
#include "widgets/panelcache.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

TSceneItem Caption(const TControlEntry& entry, const QColor& color) {
  TSceneItem item;
  item.Kind = ikText;
  item.Name = QString::fromUtf8(entry.Name);
  item.AutoSized = entry.Rect.Width == AutoSize;
  item.Rect = item.AutoSized ? QRect(entry.Rect.Left, entry.Rect.Top, 0, 0) : QRectOf(entry.Rect);
  item.Pen = color;
  item.Text = QString::fromUtf8(entry.Caption);
  item.Font = entry.Font;
  item.Centred = entry.Flags & cfCentred;
  item.Visible = !(entry.Flags & cfHidden);
  item.Access = iaText;
  return item;
}

QWidget* MakeEdit(QWidget* client, const TControlEntry& entry) {
  auto* edit = new QLineEdit(QString::fromUtf8(entry.Caption), client);
  const bool readOnly = entry.Flags & cfReadOnly;
  edit->setReadOnly(readOnly);
  if (readOnly) // repainted with each text the rules give it
    TPanelCacheStyle::Install(edit);
  edit->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
  edit->setAlignment((entry.Flags & cfCentred) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  return edit;
}

// A real control with text: an edit box, a button, or the picker's caption.
QWidget* MakeTextControl(QWidget* client, TControlPlaces& places, const TControlEntry& entry) {
  QWidget* widget = nullptr;
  if (entry.Kind == ckEdit) {
    widget = MakeEdit(client, entry);
  } else if (entry.Kind == ckButton) {
    auto* button = new QPushButton(QString::fromUtf8(entry.Caption), client);
    button->setAutoDefault(true);      // Enter presses the button that has the focus
    TPanelCacheStyle::Install(button); // Start and the die change their looks at every turn
    widget = button;
  } else {
    auto* label = new QLabel(QString::fromUtf8(entry.Caption), client);
    label->setTextFormat(Qt::PlainText);
    widget = label;
  }
  places.Place(widget, QString::fromUtf8(entry.Name), entry.Rect);
  widget->setEnabled(!(entry.Flags & cfDisabled));
  if (entry.Flags & cfHidden)
    widget->hide();
  return widget;
}

} // namespace

// Some 300 names are made while the window is built: in one string each.
QString Numbered(const char* prefix, int number) {
  std::array<char, 64> name;
  const std::size_t length = std::strlen(prefix);
  if (length + 12 > name.size()) // room for every int
    return QLatin1String(prefix) + QString::number(number);
  std::memcpy(name.data(), prefix, length);
  const auto end = std::to_chars(name.data() + length, name.data() + name.size(), number).ptr;
  return QString::fromLatin1(name.data(), end - name.data()); // the names are ASCII
}

QRect QRectOf(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

void TControlPlaces::Place(QWidget* widget, const QString& name, const TRect& rect) {
  widget->setObjectName(name);
  FPlaced.push_back({widget, rect});
  PlaceAtScale(FPlaced.back());
}

const TRect* TControlPlaces::LayoutOf(const QWidget* widget) const {
  for (const TPlaced& placed : FPlaced)
    if (placed.Widget == widget)
      return &placed.Rect;
  return nullptr;
}

int TextRoom(const QLineEdit* edit) {
  constexpr int InnerMargin = 2; // QLineEdit's own, on each side of its text
  constexpr int CursorRoom = 1;
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth =
      edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  return contents.marginsRemoved(edit->textMargins()).width() - 2 * InnerMargin - CursorRoom;
}

// A text that fills the box's room in the layout fills the room at the scale
// in this font, as wide texts grow with their font's size.
QFont FittedFont(const QLineEdit* edit, const QFont& windowFont, int layoutWidth, double scale) {
  const int fixed = edit->width() - TextRoom(edit);
  const int pixels = FontStyles[frDefault].PixelSize;
  const double room = double(edit->width() - fixed) / (layoutWidth - fixed);
  QFont font = windowFont;
  font.setPixelSize(std::max(1, std::min(ScaledLength(pixels, scale), int(std::floor(pixels * room)))));
  return font;
}

void TControlPlaces::SetScale(double scale) {
  FScale = scale;
  for (const TPlaced& placed : FPlaced)
    PlaceAtScale(placed);
}

void TControlPlaces::PlaceAtScale(const TPlaced& placed) const {
  const TRect& r = placed.Rect;
  if (r.Width == AutoSize) {
    placed.Widget->move(ScaledPoint(QPoint(r.Left, r.Top), FScale));
    placed.Widget->adjustSize();
  } else {
    placed.Widget->setGeometry(ScaledRect(QRectOf(r), FScale));
  }
}

TSceneItem Shape(TItemKind kind, const QString& name, const TRect& rect, const QColor& brush) {
  TSceneItem item;
  item.Kind = kind;
  item.Name = name;
  item.Rect = QRectOf(rect);
  item.Brush = brush;
  item.Access = iaGraphic;
  return item;
}

TBuiltControl BuildControl(QWidget* client, TScene& scene, TControlPlaces& places,
                           const TControlEntry& entry) {
  const bool picture = entry.Kind == ckLabel || entry.Kind == ckStaticText;
  if (picture && QLatin1String(entry.Name) != QLatin1String("laColors"))
    return {scene.Add(Caption(entry, client->palette().color(QPalette::WindowText))), nullptr};
  return {TItem(), MakeTextControl(client, places, entry)};
}
