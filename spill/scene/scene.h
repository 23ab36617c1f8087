// Everything of the window that is only drawn: the board, the tiles and their
// tasks, the pawns, the swatches, the captions, the result grid with its strike
// bars, and the die. One widget paints a fixed table of items; the window
// changes the items and the scene repaints only what changed. The items are
// placed in pixels of the layout; the scene draws them at its scale, each
// shape on whole device pixels.
#pragma once

#include "fontstyle.h"
#include "glyphoutlines.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMetaType>
#include <QPixmap>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <compare>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

class QPainter;
class TDevicePixels;
class TTextRun;

enum TItemKind { ikRectangle, ikRoundSquare, ikTriangle, ikText, ikPicture };

// What a screen reader is told the item is; iaNone: decorative, not in the tree.
enum TItemAccess { iaNone, iaGraphic, iaText, iaButton };

// How the item answers the mouse: irClick on a left press and release inside
// it, irPress on a press of any button; irNone not at all.
enum TItemReaction { irNone, irClick, irPress };

struct TSceneItem {
  TItemKind Kind = ikRectangle;
  QRect Rect;             // in pixels of the layout; the scene draws it at its scale (TScene::Area)
  QColor Pen = Qt::black; // outline; the colour of a text
  QColor Brush = Qt::white;
  QColor Halo; // a text drawn over the items after it, its letters ringed in this colour where
               // they meet one; none if invalid
  QString Text;
  TFontRole Font = frDefault;
  bool Centred = false;   // text centred in Rect, else left and vertically centred
  bool AutoSized = false; // a text whose Rect is sized to its text at the scale (at Rect's top left)
  bool Visible = true;
  QString Name; // the control it stands for, e.g. "shField1"
  TItemAccess Access = iaNone;
  QString AccessibleName; // a text item without one speaks its text
  QString AccessibleDescription;
  TItemReaction Reaction = irNone;
  int Tag = 0; // index reported by clicked() and pressed()
};

// An item of the scene: its place in the table, counted from 0 in paint
// order. A type of its own, so that a handle is never taken for a count, an
// index or a tag; a default one stands for no item.
class TItem {
public:
  constexpr TItem() = default;
  constexpr explicit TItem(int index) : FIndex(index) {}
  constexpr int Index() const { return FIndex; }
  constexpr bool Valid() const { return FIndex >= 0; }
  friend constexpr bool operator==(TItem, TItem) = default;
  friend constexpr auto operator<=>(TItem, TItem) = default;

private:
  int FIndex = -1;
};
Q_DECLARE_METATYPE(TItem)

// What changed of an item, as the scene tells its observers.
enum TItemChange { icShown, icHidden, icName, icDescription, icFocus };

class TScene : public QWidget {
  Q_OBJECT
public:
  explicit TScene(QWidget* parent);

  // Appends an item over all earlier ones; only while the window is built.
  TItem Add(const TSceneItem& item);
  int Count() const { return static_cast<int>(FItems.size()); }
  const TSceneItem& Item(TItem item) const { return FItems.at(item.Index()); }
  // Where the item lies on the scene at its scale, in the scene's pixels.
  QRect Area(TItem item) const { return FAreas.at(item.Index()); }
  // The item standing for the named control, or none.
  TItem Find(const QString& name) const;
  // The topmost visible item with a reaction at the point (of the scene), or none.
  TItem ReactingAt(const QPoint& point) const;

  // Each change repaints the item's old and new places only when it changes anything.
  void Move(TItem item, const QPoint& topLeft); // in pixels of the layout
  void SetPen(TItem item, const QColor& color);
  void SetBrush(TItem item, const QColor& color);
  void SetText(TItem item, const QString& text);
  void SetFont(TItem item, TFontRole font);
  void SetVisible(TItem item, bool visible);
  void SetAccessibleName(TItem item, const QString& name);
  void SetAccessibleDescription(TItem item, const QString& description);
  // The picture of the one picture item, drawn at its own size, cut at the item's edges.
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return FPicture; }

  // Draws every item at `scale` pixels of the scene for each pixel of the
  // layout, its texts in fonts of that scale, and shapes them anew.
  void SetScale(double scale);
  double Scale() const { return FScale; }

  // The font of a role at the scene's scale, derived from the scene's font.
  QFont FontOf(TFontRole role) const;
  // Shapes every text not shaped yet; painting shapes what it draws in any case.
  void Prepare();
  // Makes the letters' outlines of every text with a halo, which its rings
  // are drawn from once an item lies on it.
  void PrepareRings();
  // Shapes and draws the item's text once in `font` and `pen`, off the
  // screen, so that giving the item that look later neither shapes nor
  // rasterizes, and a text alone on the window's ground is only copied.
  void PrepareLook(TItem item, TFontRole font, const QColor& pen);
  // Runs the item's reaction as if the mouse had done it.
  void React(TItem item);

  // The item the keyboard is on while the scene has the focus, if any; it
  // is drawn with a focus mark then. Setting it tells the observers (icFocus).
  TItem Focused() const { return FFocused; }
  void SetFocused(TItem item);

signals:
  void clicked(int tag);
  void pressed(int tag);
  // The scene has been drawn; a queued receiver runs after the frame is on screen.
  void painted();
  // A perceived property of an item changed: its visibility, name or description.
  void itemChanged(TItem item, TItemChange change);

protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  // A text laid out once in one font role, or set in its glyphs; every item
  // showing it shares it.
  using TRunKey = std::tuple<int, bool, QString>;
  struct TRoundSquare {
    QSize Size;   // in pixels of the layout
    QSize Device; // in device pixels
    int Line;     // the outline's width in device pixels
    QColor Pen;
    QColor Brush;
    QPixmap Pixmap;
  };
  // A text drawn with its ground, for a text item that nothing else covers.
  struct TTextPicture {
    std::shared_ptr<const TTextRun> Run;
    QColor Pen;
    QColor Ground;
    QSize Size;
    bool Centred;
    QPixmap Pixmap;
  };

  TSceneItem& Change(TItem item);
  void Repaint(const QRect& area);
  void Fit(TItem item);
  void Place(TItem item);
  void ShapeAnew();
  void Refit(TItem item);
  void Shape(TItem item);
  void Draw(QPainter& painter, const TDevicePixels& pixels, TItem item) const;
  void DrawShape(QPainter& painter, const TDevicePixels& pixels, TItem item) const;
  void DrawText(QPainter& painter, const TDevicePixels& pixels, TItem item) const;
  void DrawHalo(QPainter& painter, const TDevicePixels& pixels, TItem item) const;
  QRawFont GlyphsOf(TFontRole role) const;
  TRunKey KeyFor(TFontRole role, const QString& text, bool measured) const;
  std::shared_ptr<const TTextRun> RunFor(TFontRole role, const QString& text, bool measured);
  const QPixmap& RoundSquare(const TSceneItem& item, const QSize& device, int line) const;
  bool OnGround(TItem item) const;
  const QPixmap& TextPicture(TItem item, const std::shared_ptr<const TTextRun>& run, const QColor& pen,
                             const QSize& size) const;
  void NoticeFocus();
  void PaintFocus(QPainter& painter, const TDevicePixels& pixels, const QRegion& dirty) const;

  std::vector<TSceneItem> FItems;
  std::vector<QRect> FAreas;                          // by item, its place at the scale
  std::vector<std::shared_ptr<const TTextRun>> FRuns; // by item; empty for an item without text
                                                      // or not shaped yet
  // By item, the run it showed before: a caption that goes back to its former
  // font or text (a step's look on every turn) finds it still shaped.
  std::vector<std::shared_ptr<const TTextRun>> FFormerRuns;
  std::map<TRunKey, std::weak_ptr<const TTextRun>> FRunsByText;
  mutable std::vector<TRoundSquare> FRoundSquares;         // each size and pair of colours drawn once
  mutable std::vector<TTextPicture> FTextPictures;         // the texts on the ground drawn last, newest last
  mutable TGlyphOutlines FGlyphs;                          // the task texts' letters, for their rings
  mutable std::array<QRawFont, FontRoleCount> FGlyphFonts; // by role, made when first asked for
  QImage FPicture;
  double FScale = 1;
  QFont FShapedIn; // the default role's font the texts were last shaped in
  TItem FPressed;
  TItem FFocused;
  bool FFocusNoticed = false; // a notice of the focused item is on its way
};
