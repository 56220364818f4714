// The pictures the build rendered from our drawings, compiled into the
// program: showing one costs no parsing, rendering or decoding.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// The picture of the drawing (a resource path such as ":/boat_side.svg") at
// size, over the program's own pixels; null when the build rendered none.
QImage PrerenderedPicture(const QString& resource, QSize size);
// The drawing's own size, or an empty size when the build rendered none of it.
QSize PrerenderedOwnSize(const QString& resource);

struct PrerenderedEntry {
  QString resource;
  QSize size;
};
// Every picture the build rendered, for tests.
std::vector<PrerenderedEntry> PrerenderedPictures();
