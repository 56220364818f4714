#include "picture_strip.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

PictureStrip::PictureStrip(const QString& resource, int cells, QSize cellSize)
    : cells_(static_cast<size_t>(cells)) {
  QSvgRenderer svg(resource);
  if (!svg.isValid()) return;
  QImage strip(cellSize.width(), cellSize.height() * cells, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  {
    QPainter p(&strip);
    svg.render(&p, QRectF(strip.rect()));
  }
  for (int i = 0; i < cells; ++i)
    cells_[static_cast<size_t>(i)] = QPixmap::fromImage(
        strip.copy(0, i * cellSize.height(), cellSize.width(), cellSize.height()));
}

QPixmap PictureStrip::Cell(int index) const {
  if (index < 0 || index >= Cells()) return QPixmap();
  return cells_[static_cast<size_t>(index)];
}
