/*
 * Decodes an image file with QImageReader, giving a null pixmap when reading fails.
 */
#include "picture_file.h"

#include <QImage>
#include <QImageReader>

QPixmap ReadPicture(const QString& path) {
  QImageReader reader(path);
  QImage image = reader.read();
  if (image.isNull()) return QPixmap();
  return QPixmap::fromImage(std::move(image));
}
