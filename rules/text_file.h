// The platform's file services the rules rely on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class FileFault { None, Missing, CannotOpen, CannotRead };

// How a reading ended: FileFault::None when the file was read to its end.
struct FileReport {
  FileFault fault = FileFault::None;
  std::string reason;  // the system's own words for the fault
};

// Reads a regular file from its start to its end, handing each piece to
// take; an exception from take stops the reading and passes on. Nothing
// under the path at all is Missing; a folder or any other kind of file
// cannot be read.
FileReport ReadFilePieces(const std::string& path,
                          const std::function<void(std::string_view)>& take);
// The whole content of a regular file; empty optional when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// True when a regular file (not a folder) of that path exists.
bool FileExists(const std::string& path);
// The folder of the running program, without a trailing separator.
std::string ProgramFolder();
// Windows-1251 bytes to UTF-8; 0x98, which has no letter, becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);
void AppendCp1251AsUtf8(std::string_view bytes, std::string& out);
