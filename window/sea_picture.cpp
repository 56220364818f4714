// The background picture of the current sea area, or of the port.
#include <QPixmap>
#include <cmath>
#include <filesystem>
#include <optional>

#include "form1.h"
#include "text_file.h"
#include "text_forms.h"

void Form1::ShowSeaPicture() {
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  int b = CurrentBox(g_.s.patrol);
  std::string folder = g_.ProgramFolder + sep + "img" + sep;
  if (b == 0)
    picturePath_ = folder + "uboat0.jpg";
  else
    picturePath_ = folder + "uboat" +
                   Plain(g_.t.RouteTables[static_cast<size_t>(g_.s.patrol.PatrolIdx)].at(
                       static_cast<size_t>(b))) +
                   ".jpg";
  if (!bFileExists(picturePath_)) return;
  // Read through the path's own bytes, which need not be UTF-8 as a
  // QString would have them. A file that is not a readable picture leaves
  // the background as it was.
  const std::optional<std::string> bytes = ReadWholeFile(picturePath_);
  QPixmap picture;
  if (!bytes || !picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                      static_cast<uint>(bytes->size())))
    return;
  background_ = picture;
  update();
}

bool Form1::bFileExists(const std::string& sFile) const { return FileExists(sFile); }
