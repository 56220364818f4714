/*
 * Filters the build tools' Qt messages and paints an SVG drawing into a new image of a given size,
 * filling the image first so any area the drawing leaves uncovered has a known colour.
 */
#include "background_render.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  // Runtime-folder notes are dropped whatever their type; other messages are printed only from
  // warnings upward.
  if (msg.contains("XDG_RUNTIME_DIR")) return;
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

void QuietBuildMessages() { qInstallMessageHandler(QuietHandler); }

QImage RenderBackground(QSvgRenderer& svg, QSize size, bool opaque) {
  QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.fill(opaque ? Qt::black : Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  svg.render(&painter);
  return image;
}
