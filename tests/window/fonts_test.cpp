// The layout's fonts are drawn in the installed faces that stand in for them.
#include "fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "platform_look.h"

namespace {

// The families of the faces that draw text in font, in lower case (the font
// database may name a face so).
QStringList DrawingFaces(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList faces;
  for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName().toLower();
  return faces;
}

}  // namespace

TEST(Fonts, MissingFamiliesAreDrawnInTheirStandIns) {
  InstallPlatformLook();
  struct Case {
    FontDef def;
    const char* standIn;
  };
  const Case cases[] = {
      {{"Verdana", 8.25, false}, "DejaVu Sans"},
      {{"Verdana", 36, true}, "DejaVu Sans"},
      {{"MS Sans Serif", 8.25, false}, "Liberation Sans"},
      {{"MS Sans Serif", 15, true}, "Liberation Sans"},
      {{"Courier New", 9, false}, "Liberation Mono"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.def.family) + " " + std::to_string(c.def.points));
    if (QFontDatabase::families().contains(c.def.family, Qt::CaseInsensitive)) continue;
    const QFont font = MakeFont(c.def);
    EXPECT_EQ(font.bold(), c.def.bold);
    for (const char* text : {"Type VIIA 12", "Пушка"})
      EXPECT_EQ(DrawingFaces(font, QString::fromUtf8(text)),
                QStringList{QString::fromLatin1(c.standIn).toLower()})
          << text;
  }
}
