/*
 * Looks up pictures in a pack that the build links into the program between two symbols. The pack
 * is checked once, on first use: the header's magic, the size of the entry table, and every
 * entry's bounds. Any failure makes the pack count as empty, so every lookup gives a null image or
 * an empty size. A found image wraps the pack's own bytes, so nothing is decoded.
 */
#include "prerendered.h"

#include <cstring>
#include <span>

#include "prerendered_format.h"

// The pack, compiled in by prerendered_data.cpp.
extern "C" const unsigned char drennar_prerendered_begin[];
extern "C" const unsigned char drennar_prerendered_end[];

namespace {

using prerendered::Entry;
using prerendered::Header;

bool Fits(const Entry& e, std::uint64_t packSize) {
  const QImage::Format f = static_cast<QImage::Format>(e.format);
  if (f <= QImage::Format_Invalid || f >= QImage::NImageFormats) return false;
  // The fewest bytes a row needs: width times bits per pixel, rounded up to whole bytes. For
  // example, 250 pixels at 32 bits give 1000.
  const std::uint64_t rowBytes =
      (std::uint64_t{e.width} * static_cast<unsigned>(QImage::toPixelFormat(f).bitsPerPixel()) +
       7) /
      8;
  // An entry fits only if its rows start on the pack's alignment, its stride holds a whole row,
  // its name ends in a zero so it reads as a string, and its last row ends inside the pack.
  return e.offset % prerendered::kAlign == 0 && e.bytesPerLine >= rowBytes &&
         e.name[sizeof e.name - 1] == '\0' &&
         e.offset + std::uint64_t{e.bytesPerLine} * e.height <= packSize;
}

// The pack's entries; none when it is not a whole pack.
std::span<const Entry> Entries() {
  static const std::span<const Entry> entries = [] {
    const auto size =
        static_cast<std::uint64_t>(drennar_prerendered_end - drennar_prerendered_begin);
    Header h;
    if (size < sizeof h) return std::span<const Entry>();
    std::memcpy(&h, drennar_prerendered_begin, sizeof h);
    if (std::memcmp(h.magic, prerendered::kMagic, sizeof h.magic) != 0 ||
        sizeof h + std::uint64_t{h.count} * sizeof(Entry) > size)
      return std::span<const Entry>();
    std::span<const Entry> all(reinterpret_cast<const Entry*>(drennar_prerendered_begin + sizeof h),
                               h.count);
    for (const Entry& e : all)
      if (!Fits(e, size)) return std::span<const Entry>();
    return all;
  }();
  return entries;
}

// The stored name is compared as Latin-1 text against the whole resource path.
bool Named(const Entry& e, const QString& resource) { return resource == QLatin1String(e.name); }

}  // namespace

QImage PrerenderedPicture(const QString& resource, QSize size) {
  for (const Entry& e : Entries())
    if (Named(e, resource) && QSize(static_cast<int>(e.width), static_cast<int>(e.height)) == size)
      return QImage(drennar_prerendered_begin + e.offset, size.width(), size.height(),
                    static_cast<qsizetype>(e.bytesPerLine), static_cast<QImage::Format>(e.format));
  return QImage();
}

QSize PrerenderedOwnSize(const QString& resource) {
  for (const Entry& e : Entries())
    if (Named(e, resource))
      return QSize(static_cast<int>(e.ownWidth), static_cast<int>(e.ownHeight));
  return QSize();
}

std::vector<PrerenderedEntry> PrerenderedPictures() {
  std::vector<PrerenderedEntry> all;
  for (const Entry& e : Entries())
    all.push_back({QString::fromLatin1(e.name),
                   QSize(static_cast<int>(e.width), static_cast<int>(e.height))});
  return all;
}
