/*
 * Sets the application-wide look once (font substitutions, the Windows style where available, a
 * fixed palette and the window font) and builds the program icon from prerendered images,
 * rendering its SVG for any size without one.
 */
#include "platform_look.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <memory>

#include "drawing_render.h"
#include "fonts.h"
#include "prerendered.h"
#include "theme.h"

void InstallPlatformLook() {
  // The static flag turns every later call into a no-op.
  static bool done = false;
  if (done) return;
  done = true;
  InstallFontSubstitutions();
  // If the Windows style cannot be created, the platform's default style stays.
  if (QStyle* style = QStyleFactory::create("Windows")) QApplication::setStyle(style);
  QPalette pal;
  pal.setColor(QPalette::Window, theme::kButtonFace);
  pal.setColor(QPalette::WindowText, theme::kButtonText);
  pal.setColor(QPalette::Button, theme::kButtonFace);
  pal.setColor(QPalette::ButtonText, theme::kButtonText);
  pal.setColor(QPalette::Base, theme::kWindowBackground);
  pal.setColor(QPalette::Text, theme::kWindowText);
  pal.setColor(QPalette::Highlight, theme::kHighlight);
  pal.setColor(QPalette::HighlightedText, Qt::white);
  pal.setColor(QPalette::Light, Qt::white);
  pal.setColor(QPalette::Midlight, QColor(223, 223, 223));
  pal.setColor(QPalette::Mid, QColor(160, 160, 160));
  pal.setColor(QPalette::Dark, QColor(128, 128, 128));
  pal.setColor(QPalette::Shadow, Qt::black);
  pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  pal.setColor(QPalette::ToolTipText, Qt::black);
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
  QApplication::setPalette(pal);
  QApplication::setFont(MakeFont(WindowFontDef()));
}

QIcon ProgramIcon() {
  const QString resource = QStringLiteral(":/icon.svg");
  QIcon icon;
  std::unique_ptr<QSvgRenderer> svg;
  // One pixmap per size, 16, 24 and 32 pixels.
  for (int size : {16, 24, 32}) {
    QImage image = PrerenderedPicture(resource, QSize(size, size));
    if (image.isNull()) {
      // The SVG renderer is created at most once, only when some size has no prerendered image.
      if (!svg) svg = std::make_unique<QSvgRenderer>(resource);
      // An unusable SVG discards the whole icon, including sizes already added.
      if (!svg->isValid()) return QIcon();
      image = RenderDrawing(*svg, QSize(size, size));
    }
    icon.addPixmap(QPixmap::fromImage(std::move(image)));
  }
  return icon;
}
