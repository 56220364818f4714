// A label as the layout knows it: caption, back and text colour, transparent
// or opaque, an optional single-line border, centred or left-aligned text
// that wraps at word boundaries, a tooltip, a free tag, and a click that
// reports the label's index in its control array.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "clickable_control.h"

class QPainter;

class ClickLabel : public ClickableControl {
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
  // A caption that does not fit the label at its font is drawn in the
  // narrower face of the family, then with its lines closer together, then
  // smaller, never below kMinCaptionPixels. One that fits keeps the font.
  void SetFitCaption(bool on);
  // The font the caption is drawn in, after any fitting.
  QFont DrawnFont() const;
  // The box the caption's lines take up as drawn.
  QRect DrawnTextBounds() const;
  // Keeps the caption this many pixels clear of either side, for what other
  // controls show over the label's ends. Centred text keeps its centre.
  void SetTextInset(int px);
  // A rounded backing of this colour behind the caption while it is not
  // empty; an invalid colour (the default) draws none.
  void SetBacking(const QColor& c);
  // Where the caption is drawn, inside the border, and how.
  QRect TextRect() const;
  int TextFlags() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // How the caption is drawn: a font and the distance from one line's top to
  // the next, 0 for the font's own.
  struct Fit {
    QFont font;
    int lineStep = 0;
  };
  const Fit& CaptionFit() const;
  // Lays the lines out lineStep apart in TextRect(), draws them when p is
  // given, and returns their bounds.
  QRect LayOutLines(const QString& text, const Fit& fit, QPainter* p) const;

  QString caption_;
  QColor back_;
  QColor fore_;
  bool transparent_ = false;
  bool border_ = false;
  bool centred_ = false;
  bool fit_ = false;
  int inset_ = 0;
  QColor backing_;
  QString toolTip_;
  // The last fit and what it was worked out for.
  mutable struct {
    bool valid = false;
    QString caption;
    QFont font;
    QRect textRect;
    bool centred = false;
    Fit fit;
  } fitCache_;
};

// CR LF and lone CR as the line breaks Qt draws.
QString DisplayText(const QString& raw);
