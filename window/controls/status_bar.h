// A status bar of five sunken text panels, numbered 1 to 5.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QLabel;

class StatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent, const std::array<int, 5>& panelWidths);
  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<QLabel*, 5> panels_{};
};
