// A picture control: shows a stored drawing (SVG resource) or a picture cut
// from a strip, stretched to its size or drawn at its own size, with an
// optional size-to-picture, a free tag and a click with its array index.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>

#include "clickable_control.h"

class VectorDrawing;

class PictureBox : public ClickableControl {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent);
  ~PictureBox() override;
  static PictureBox* CloneOf(const PictureBox& tmpl);

  // A drawing from the resources; nothing shows while the file is missing.
  void SetDrawing(const QString& resource);
  // A picture, or none for a null pixmap.
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }
  bool HasPicture() const;
  void SetStretch(bool on);
  void SetAutoSize(bool on) { autoSize_ = on; }
  // How often the drawing was rendered from vector, for tests.
  int DrawingRenders() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Rendering a drawing costs a hundred times its blit: it is kept as a
  // pixmap of the size and pixel ratio it is shown at.
  std::shared_ptr<VectorDrawing> drawing_;
  QPixmap picture_;
  bool stretch_ = false;
  bool autoSize_ = false;
};
