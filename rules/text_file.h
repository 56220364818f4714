// The platform's file services the rules rely on.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Reads a Windows-1251 text file line by line, converted to UTF-8. Lines end at
// CR LF, LF or a lone CR; a break after the last line adds no line.
// Empty optional when the file cannot be opened.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);
// True when a regular file (not a folder) of that path exists.
bool FileExists(const std::string& path);
// The folder of the running program, without a trailing separator.
std::string ProgramFolder();
// Windows-1251 bytes to UTF-8.
std::string Cp1251ToUtf8(const std::string& bytes);
