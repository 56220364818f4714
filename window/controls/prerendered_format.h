// The pack of pictures rendered at build time: a header, one entry per
// picture, then each picture's rows, every block on a 64-byte boundary. The
// build writes it and the program reads it on the same machine, in its own
// byte order, so the rows are shown straight from the pack.
#pragma once

#include <cstdint>

namespace prerendered {

constexpr char kMagic[8] = {'D', 'R', 'N', 'P', 'I', 'C', 'S', '1'};
constexpr std::uint32_t kAlign = 64;

struct Header {
  char magic[8];
  std::uint32_t count;
  std::uint32_t reserved;
};

struct Entry {
  char name[48];  // the drawing's resource path, zero-terminated
  std::uint32_t width, height;
  std::uint32_t ownWidth, ownHeight;  // the drawing's own size
  std::uint32_t format;               // a QImage::Format
  std::uint32_t bytesPerLine;
  std::uint64_t offset;  // of the first row, from the start of the pack
};

}  // namespace prerendered
