#include "picture_strip.h"

#include <QImage>
#include <QSvgRenderer>

#include "drawing_render.h"
#include "prerendered.h"

PictureStrip::PictureStrip(const QString& resource, int cells, QSize cellSize)
    : cells_(static_cast<size_t>(cells)) {
  const QSize size(cellSize.width(), cellSize.height() * cells);
  QImage strip = PrerenderedPicture(resource, size);
  // The prerendered rows last as long as the program: a cell shows them where
  // they lie. A strip rendered here is copied cell by cell.
  const bool lasting = !strip.isNull();
  if (!lasting) {
    QSvgRenderer svg(resource);
    if (!svg.isValid()) return;
    strip = RenderDrawing(svg, size);
  }
  const qsizetype cellBytes = strip.bytesPerLine() * cellSize.height();
  for (int i = 0; i < cells; ++i) {
    const QImage cell(strip.constBits() + i * cellBytes, cellSize.width(), cellSize.height(),
                      strip.bytesPerLine(), strip.format());
    cells_[static_cast<size_t>(i)] = QPixmap::fromImage(lasting ? cell : cell.copy());
  }
}

QPixmap PictureStrip::Cell(int index) const {
  if (index < 0 || index >= Cells()) return QPixmap();
  return cells_[static_cast<size_t>(index)];
}
