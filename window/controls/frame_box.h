// A frame: a captioned, etched border around a group of controls.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class FrameBox : public QWidget {
  Q_OBJECT

 public:
  explicit FrameBox(QWidget* parent);
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  void SetBackColor(const QColor& c) { back_ = c; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor back_;
};
