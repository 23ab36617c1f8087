// The scene's work done ahead, while nothing moves: what a change of look
// would otherwise load or rasterize in the middle of a roll.
#include "scene.h"

#include "textrun.h"

#include <QImage>
#include <QPainter>

// A glyph's outline costs far more to load than the rings cost to draw.
void TScene::PrepareRings() {
  for (int i = 0; i < Count(); ++i)
    if (FItems[i].Kind == ikText && FItems[i].Halo.isValid() && !FItems[i].Text.isEmpty()) {
      Shape(TItem(i));
      FRuns[i]->Outline(QRectF(FAreas[i]), FItems[i].Centred, FGlyphs);
    }
}

// Each font engine keeps the glyphs it has rasterized, for every painter
// that draws them at the same fraction of a pixel, the window's included.
// The text is therefore drawn where it will lie within its place: where the
// scene is drawn one to one, as the picture a caption alone on the ground
// is copied from. The run of a new font is kept as the item's other look,
// so that SetFont finds it shaped.
void TScene::PrepareLook(TItem item, TFontRole font, const QColor& pen) {
  const int index = item.Index();
  const TSceneItem& entry = FItems.at(index);
  if (entry.Kind != ikText || entry.Text.isEmpty())
    return;
  Shape(item);
  std::shared_ptr<const TTextRun> run =
      entry.Font == font ? FRuns[index] : RunFor(font, entry.Text, entry.AutoSized);
  if (entry.Font != font)
    FFormerRuns[index] = run;
  const QSize size = entry.AutoSized ? run->NeededSize(entry.Centred) : FAreas[index].size();
  if (size.isEmpty())
    return;
  if (devicePixelRatioF() == 1 && size.width() <= width() && size.height() <= height() && OnGround(item)) {
    TextPicture(item, run, pen, size);
    return;
  }
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  run->Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)), entry.Centred);
}
