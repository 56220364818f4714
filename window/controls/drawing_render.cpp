/*
 * Renders an SVG into a transparent premultiplied image at a pixel ratio, and counts every render
 * in one counter for the whole program.
 */
#include "drawing_render.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
int rendered = 0;
}  // namespace

QImage RenderDrawing(QSvgRenderer& svg, QSize size, qreal ratio) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  ++rendered;
  return image;
}

int DrawingsRendered() { return rendered; }
