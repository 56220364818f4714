// A label as the layout knows it: caption, back and text colour, transparent
// or opaque, an optional single-line border, centred or left-aligned text
// that wraps at word boundaries, a tooltip, a free tag, and a click that
// reports the label's index in its control array.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "click_gesture.h"

class ClickLabel : public QWidget {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* parent);
  // A copy of a control-array template: same parent, looks and size; hidden.
  static ClickLabel* CloneOf(const ClickLabel& tmpl);

  // The caption as written, line breaks as CR LF.
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  QColor BackColor() const { return back_; }
  void SetBackColor(const QColor& c);
  QColor ForeColor() const { return fore_; }
  void SetForeColor(const QColor& c);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);
  void SetBorder(bool on);
  void SetCentred(bool on);
  // The tooltip text as code reads it back; empty means no tooltip.
  const QString& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const QString& text);
  // A one-line caption wider than the label is drawn in a smaller font, so
  // that none of it is cut off.
  void SetFitWidth(bool on);
  // A caption whose wrapped lines are taller than the label is drawn in a
  // smaller font, so that no line is cut off.
  void SetFitHeight(bool on);
  // The font the caption is drawn in, after any fitting.
  QFont DrawnFont() const;
  // Where the caption is drawn, inside the border, and how.
  QRect TextRect() const;
  int TextFlags() const;
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }

 signals:
  void clicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString caption_;
  QColor back_;
  QColor fore_;
  bool transparent_ = false;
  bool border_ = false;
  bool centred_ = false;
  bool fitWidth_ = false;
  bool fitHeight_ = false;
  QString toolTip_;
  int index_ = 0;
  ClickGesture click_;
};

// CR LF and lone CR as the line breaks Qt draws.
QString DisplayText(const QString& raw);
