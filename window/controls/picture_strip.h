// One stored picture cut into a column of equal cells, counted from 0 at the
// top; hands out one cell as a picture.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

class PictureStrip {
 public:
  PictureStrip(const QString& resource, int cells, QSize cellSize);
  // A null picture while the drawing is missing or the index is outside.
  QPixmap Cell(int index) const;
  int Cells() const { return static_cast<int>(cells_.size()); }

 private:
  std::vector<QPixmap> cells_;
};
