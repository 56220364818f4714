// File services: the program's folder, the file test, reading a file in
// pieces with the system's reason for a failure, and Windows-1251 text.
#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

// The letters of 0x80..0xFF; 0xFFFD where the code page has none.
constexpr std::uint16_t kUpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Closes its descriptor on every way out of the read, including an exception thrown by take.
// Copying is deleted so the descriptor is closed only once, and a negative value (a failed open)
// is never closed.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The reason is the system's message for the saved errno.
FileReport Fault(FileFault fault, int error) { return {fault, std::strerror(error)}; }

}  // namespace

// Bytes below 0x80 pass through unchanged; the others are looked up and written as two UTF-8 bytes
// below 0x800 or three above. For example, 0x0100 becomes 0xC4 0x80 and 0xFFFD becomes 0xEF 0xBF
// 0xBD.
void AppendCp1251AsUtf8(std::string_view bytes, std::string& out) {
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
      continue;
    }
    const unsigned u = kUpperHalf[c - 0x80];
    if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  // Two bytes per input byte covers most text; three-byte characters may grow the string past
  // this.
  out.reserve(bytes.size() * 2);
  AppendCp1251AsUtf8(bytes, out);
  return out;
}

FileReport ReadFilePieces(const std::string& path,
                          const std::function<void(std::string_view)>& take) {
  // Non-blocking, so that a named pipe cannot hold the start-up.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    const int error = errno;
    struct stat link {};
    // Only ENOENT is examined further. lstat tells a name that does not exist (Missing) apart from
    // a link that points to nothing (CannotOpen plus a note), and both keep the errno from open.
    if (error != ENOENT) return Fault(FileFault::CannotOpen, error);
    if (::lstat(path.c_str(), &link) != 0) return Fault(FileFault::Missing, error);
    // The name is there, but it is a link to nothing.
    FileReport r = Fault(FileFault::CannotOpen, error);
    r.reason += " (ссылка на отсутствующий файл)";
    return r;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return Fault(FileFault::CannotRead, errno);
  if (S_ISDIR(st.st_mode)) return Fault(FileFault::CannotRead, EISDIR);
  // Needed because a non-blocking open succeeds on a FIFO or a device. A folder reports EISDIR;
  // any other non-regular file gets its own text.
  if (!S_ISREG(st.st_mode)) return {FileFault::CannotRead, "это не обычный файл"};
  // The buffer is reused for every read, so each piece handed to take is valid only during that
  // call.
  char buf[32768];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    // End of file returns the default report, with fault None and an empty reason.
    if (n == 0) return {};
    if (n < 0) {
      // A read cut short by a signal is retried rather than reported.
      if (errno == EINTR) continue;
      return Fault(FileFault::CannotRead, errno);
    }
    take(std::string_view(buf, static_cast<size_t>(n)));
  }
}

// Any fault gives an empty optional, and the reason is dropped.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::string bytes;
  const FileReport r = ReadFilePieces(path, [&](std::string_view piece) { bytes.append(piece); });
  if (r.fault != FileFault::None) return std::nullopt;
  return bytes;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a regular file counts as existing.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ProgramFolder() {
  char buf[4096];
  // readlink does not add a terminator, so only the returned length n is used.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  // Falls back to "." when the link cannot be read or holds no slash.
  if (n <= 0) return ".";
  const std::string exe(buf, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return ".";
  return exe.substr(0, slash);
}
