// Renders our drawings into one pack of pictures for the program to show as
// they are: pack_pictures LIST OUT.pack
// Each line of LIST: a drawing beside it, its size (WxH or "own"), and for
// an opaque picture "opaque" and the size kept from its top-left corner.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "background_render.h"
#include "drawing_render.h"
#include "prerendered_format.h"

namespace {

// One rendered entry of the pack: name is the resource path ":/" plus the drawing's file name,
// image is what gets stored, and own is the drawing's default size, which an opaque crop may
// exceed.
struct Picture {
  QString name;
  QImage image;
  QSize own;
};

// Accepts only "WxH" with two integer parts and a non-empty size, so "10x", "axb", "0x5" and
// negative sizes all give nothing.
std::optional<QSize> ParseSize(const QString& s) {
  const QStringList wh = s.split('x');
  if (wh.size() != 2) return std::nullopt;
  bool okW = false, okH = false;
  const QSize size(wh[0].toInt(&okW), wh[1].toInt(&okH));
  if (!okW || !okH || size.isEmpty()) return std::nullopt;
  return size;
}

// One line of the list as a picture; prints why not and returns nothing when
// it cannot be made.
std::optional<Picture> Render(const QString& folder, const QString& line) {
  // Splitting skips repeated spaces, so the fields may be separated by any run of spaces.
  const QStringList f = line.split(' ', Qt::SkipEmptyParts);
  // A line has either two fields (file, size) or four with "opaque" third and the kept size
  // fourth; any other shape is rejected.
  const bool opaque = f.size() == 4 && f[2] == "opaque";
  if (f.size() != 2 && !opaque) {
    std::fprintf(stderr, "pack_pictures: cannot read the line \"%s\"\n", qPrintable(line));
    return std::nullopt;
  }
  QSvgRenderer svg(folder + '/' + f[0]);
  if (!svg.isValid()) {
    std::fprintf(stderr, "pack_pictures: cannot read %s\n", qPrintable(f[0]));
    return std::nullopt;
  }
  const QSize own = svg.defaultSize();
  const std::optional<QSize> size = f[1] == "own" ? std::optional<QSize>(own) : ParseSize(f[1]);
  // For a drawing that is not opaque the kept size is the rendered size itself, so the bounds
  // check below only matters for opaque lines.
  const std::optional<QSize> kept = opaque ? ParseSize(f[3]) : size;
  if (!size || !kept || kept->width() > size->width() || kept->height() > size->height()) {
    std::fprintf(stderr, "pack_pictures: no size for \"%s\"\n", qPrintable(line));
    return std::nullopt;
  }
  // An opaque picture is rendered at full size and then cut down to its top-left corner, for
  // example 1600x1000 kept at 1390x839 stores a 1390x839 image.
  QImage image = opaque ? RenderBackground(svg, *size, true).copy(QRect(QPoint(0, 0), *kept))
                        : RenderDrawing(svg, *size);
  return Picture{":/" + f[0], image, own};
}

// Rounds n up to the next multiple of kAlign; a value already on a boundary, including 0, stays as
// it is.
std::uint64_t Aligned(std::uint64_t n) {
  return (n + prerendered::kAlign - 1) / prerendered::kAlign * prerendered::kAlign;
}

// The pack is the header, then the table of entries, then each image's raw bytes starting at an
// aligned offset, in list order.
bool Write(const QString& path, const std::vector<Picture>& pictures) {
  prerendered::Header header{};
  std::memcpy(header.magic, prerendered::kMagic, sizeof header.magic);
  header.count = static_cast<std::uint32_t>(pictures.size());
  std::vector<prerendered::Entry> entries(pictures.size());
  // The first image starts at the first aligned offset after the header and the whole entry table.
  std::uint64_t offset = Aligned(sizeof header + entries.size() * sizeof(prerendered::Entry));
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    prerendered::Entry& e = entries[i];
    const QByteArray name = p.name.toUtf8();
    // The name must leave at least one byte of the fixed field free, so the stored name is always
    // followed by the field's zeroed remainder.
    if (name.size() >= static_cast<qsizetype>(sizeof e.name)) {
      std::fprintf(stderr, "pack_pictures: the name %s is too long\n", name.constData());
      return false;
    }
    std::memcpy(e.name, name.constData(), static_cast<size_t>(name.size()));
    e.width = static_cast<std::uint32_t>(p.image.width());
    e.height = static_cast<std::uint32_t>(p.image.height());
    e.ownWidth = static_cast<std::uint32_t>(p.own.width());
    e.ownHeight = static_cast<std::uint32_t>(p.own.height());
    // The stored QImage format and bytes per line let a reader rebuild the image over the stored
    // bytes without converting them.
    e.format = static_cast<std::uint32_t>(p.image.format());
    e.bytesPerLine = static_cast<std::uint32_t>(p.image.bytesPerLine());
    e.offset = offset;
    // The next image starts at the aligned end of this one; after the loop offset is the size of
    // the whole file.
    offset = Aligned(offset + static_cast<std::uint64_t>(p.image.sizeInBytes()));
  }
  // The buffer starts zeroed, so the padding between aligned blocks is zero bytes.
  QByteArray pack(static_cast<qsizetype>(offset), '\0');
  std::memcpy(pack.data(), &header, sizeof header);
  std::memcpy(pack.data() + sizeof header, entries.data(), entries.size() * sizeof entries[0]);
  for (size_t i = 0; i < pictures.size(); ++i)
    std::memcpy(pack.data() + entries[i].offset, pictures[i].image.constBits(),
                static_cast<size_t>(pictures[i].image.sizeInBytes()));
  QFile out(path);
  // Success needs the open, a complete write and the flush; a short write counts as failure.
  return out.open(QIODevice::WriteOnly) && out.write(pack) == pack.size() && out.flush();
}

}  // namespace

int main(int argc, char** argv) {
  // Runs inside the build and needs no display at all.
  qputenv("QT_QPA_PLATFORM", "minimal");
  QuietBuildMessages();
  QGuiApplication app(argc, argv);
  // The argument count is checked only after the application exists, which QSvgRenderer and the
  // painting need.
  if (argc != 3) {
    std::fprintf(stderr, "usage: pack_pictures LIST OUT.pack\n");
    return 2;
  }
  QFile list(QString::fromLocal8Bit(argv[1]));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "pack_pictures: cannot read %s\n", argv[1]);
    return 1;
  }
  // Drawing names in the list are looked up in the list file's own folder, not the working folder.
  const QString folder = QFileInfo(list).absolutePath();
  std::vector<Picture> pictures;
  QTextStream in(&list);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    // Lines are trimmed first, so indented comments and lines of only spaces are skipped too.
    if (line.isEmpty() || line.startsWith('#')) continue;
    std::optional<Picture> p = Render(folder, line);
    // The first line that cannot be rendered ends the run with status 1 and no pack is written.
    if (!p) return 1;
    pictures.push_back(std::move(*p));
  }
  // A list with no picture lines still writes a pack holding only the header.
  if (!Write(QString::fromLocal8Bit(argv[2]), pictures)) {
    std::fprintf(stderr, "pack_pictures: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
