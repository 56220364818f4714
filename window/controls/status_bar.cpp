/*
 * Lays out five sunken plain-text labels in one row. The first four have fixed widths and the
 * fifth takes the rest of the space, with its width as a minimum. Panels are addressed by number
 * from 1.
 */
#include "status_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "theme.h"

StatusBar::StatusBar(QWidget* parent, const std::array<int, 5>& panelWidths) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 1);
  row->setSpacing(2);
  for (int i = 0; i < 5; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Panel(%1)").arg(i + 1));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    l->setIndent(2);
    l->setTextFormat(Qt::PlainText);
    if (i < 4)
      l->setFixedWidth(panelWidths[i]);
    else
      l->setMinimumWidth(panelWidths[i]);
    row->addWidget(l, i < 4 ? 0 : 1);
    panels_[i] = l;
  }
}

void StatusBar::SetPanelText(int panel, const QString& text) {
  // Panel numbers 1 to 5 map to slots 0 to 4; at() throws std::out_of_range for any other number.
  QLabel* l = panels_.at(panel - 1);
  if (l->text() != text) l->setText(text);
}

QString StatusBar::PanelText(int panel) const { return panels_.at(panel - 1)->text(); }

void StatusBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), theme::kButtonFace);
  p.setPen(Qt::white);
  // A white line along the top edge, over the button-face fill.
  p.drawLine(0, 0, width() - 1, 0);
}
