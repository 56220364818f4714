// Renders one SVG picture to a raster file: render_backgrounds in.svg out.jpg [width height]
// The output format follows the file's extension; JPEG is written at quality 85.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// A build step without a desktop session: the platform's note about the missing
// runtime folder is noise in the build log.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (msg.contains("XDG_RUNTIME_DIR")) return;
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

int main(int argc, char** argv) {
  // Runs inside the build and needs no display at all.
  qputenv("QT_QPA_PLATFORM", "minimal");
  qInstallMessageHandler(QuietHandler);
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
  QImage image(size, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  // JPEG has no alpha: whatever the picture leaves open turns black, not random.
  image.fill(jpeg ? Qt::black : Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter);
  }
  if (!image.save(out, nullptr, jpeg ? 85 : -1)) {
    std::fprintf(stderr, "render_backgrounds: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
