// Not built yet: placeholder bodies so that the program links.
#include "text_file.h"

#include "game.h"

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) { (void)path; return std::nullopt; }
bool FileExists(const std::string& path) { (void)path; return false; }
std::string ProgramFolder() { return "."; }
std::string Cp1251ToUtf8(const std::string& bytes) { return bytes; }
