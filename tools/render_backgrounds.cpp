// Renders one SVG picture to a raster file: render_backgrounds in.svg out.jpg [width height]
// The output format follows the file's extension; JPEG is written at quality 85.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

#include "background_render.h"

int main(int argc, char** argv) {
  // Runs inside the build and needs no display at all.
  qputenv("QT_QPA_PLATFORM", "minimal");
  QuietBuildMessages();
  QGuiApplication app(argc, argv);
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: render_backgrounds in.svg out.jpg|out.png [width height]\n");
    return 2;
  }
  const QString in = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  QSvgRenderer svg(in);
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_backgrounds: cannot read %s\n", argv[1]);
    return 1;
  }
  QSize size = svg.defaultSize();
  if (argc == 5) size = QSize(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
  if (size.isEmpty()) {
    std::fprintf(stderr, "render_backgrounds: no size for %s\n", argv[1]);
    return 1;
  }
  const bool jpeg = out.endsWith(".jpg", Qt::CaseInsensitive);
  // JPEG has no alpha: whatever the picture leaves open turns black, not random.
  const QImage image = RenderBackground(svg, size, jpeg);
  if (!image.save(out, nullptr, jpeg ? 85 : -1)) {
    std::fprintf(stderr, "render_backgrounds: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
