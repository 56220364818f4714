// A filled rectangle: an opaque backing with a border, or a transparent
// hatch. Its width is kept as the floating-point pixels the refresh computes.
#pragma once

#include <QColor>
#include <QWidget>

class FilledShape : public QWidget {
  Q_OBJECT

 public:
  explicit FilledShape(QWidget* parent);
  void SetBackColor(const QColor& c) { back_ = c; }
  void SetOpaque(bool on) { opaque_ = on; }
  void SetBorderColor(const QColor& c) { border_ = c; }
  void SetFill(const QColor& c, Qt::BrushStyle style) {
    fill_ = c;
    fillStyle_ = style;
  }
  float ShapeWidth() const { return width_; }
  // Only the width changes; the left edge stays.
  void SetShapeWidth(float w);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor back_;
  bool opaque_ = true;
  QColor border_;
  QColor fill_;
  Qt::BrushStyle fillStyle_ = Qt::NoBrush;
  float width_ = 0;
};
