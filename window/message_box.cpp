#include "message_box.h"

#include <QGridLayout>

std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::Ok, parent);
  // The text may quote a ship list or a path: never guess it to be markup.
  box->setTextFormat(Qt::PlainText);
  // Qt indents the text past an empty icon column on the left but leaves only
  // the outer margin on the right, so a wrapped line runs to the edge.
  auto* grid = qobject_cast<QGridLayout*>(box->layout());
  if (!grid) return box;
  const QMargins m = grid->contentsMargins();
  int right = m.left() + grid->horizontalSpacing();
  if (QLayoutItem* lead = grid->itemAtPosition(0, 0); lead && lead->spacerItem())
    right += lead->sizeHint().width();
  grid->setContentsMargins(m.left(), m.top(), right, m.bottom());
  return box;
}
