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
// The text is therefore drawn once where it will lie within its place, and
// its run is kept as the item's other look, so that SetFont finds it shaped.
void TScene::PrepareLook(TItem item, TFontRole font) {
  const int index = item.Index();
  const TSceneItem& entry = FItems.at(index);
  if (entry.Kind != ikText || entry.Text.isEmpty() || entry.Font == font)
    return;
  std::shared_ptr<const TTextRun> run = RunFor(font, entry.Text);
  const QSize size = entry.AutoSized ? run->NeededSize(entry.Centred) : FAreas[index].size();
  if (size.isEmpty())
    return;
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  run->Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)), entry.Centred);
  painter.end();
  FFormerRuns[index] = std::move(run);
}
