// The program's message boxes, with an OK button, laid out like the
// platform's own: the text keeps as far from the right edge as from the left.
// The text is shown as plain text, whatever it looks like.
#pragma once

#include <QMessageBox>
#include <memory>

std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QWidget* parent);
