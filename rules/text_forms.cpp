/*
 * Formats numbers for display and reads the leading number of a text. Signed and SignedNum put a
 * blank before non-negative values so that they line up with negative ones. NumericValue leniently
 * reads values such as ship tonnages. Utf8Length and PadLeft count code points, not bytes, so
 * Cyrillic text pads to the right width.
 */
#include "text_forms.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string Plain(long long n) { return std::to_string(n); }

// Signed(5) is " 5" and Signed(-5) is "-5".
std::string Signed(long long n) { return n < 0 ? Plain(n) : " " + Plain(n); }

std::string SignedNum(double v) {
  char buf[64];
  // Whole values below 1e15 print without a fraction; others use 15 significant digits, so 2.5
  // gives " 2.5".
  if (std::floor(v) == v && std::fabs(v) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
  } else {
    std::snprintf(buf, sizeof buf, "%.15g", v);
  }
  std::string s = buf;
  // A negative zero prints as "-0"; since v < 0 is false for it, the result is " 0".
  if (s == "-0") s = "0";
  return v < 0 && s[0] == '-' ? s : " " + s;
}

double NumericValue(const std::string& text) {
  // Leading blanks are skipped, then the longest leading decimal number counts.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // A sign or a point with no digits, as in "-" or ".", gives 0.
  if (digits == 0) return 0;
  // An exponent counts as well: "1e5" is 100000, "1e400" no finite number.
  if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t k = i + 1;
    if (text[k] == '+' || text[k] == '-') ++k;
    if (k < text.size() && text[k] >= '0' && text[k] <= '9') {
      while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
      i = k;
    }
  }
  // Only the scanned slice reaches strtod, so "  4500 тонн" gives 4500.
  return std::strtod(text.substr(start, i - start).c_str(), nullptr);
}

int Utf8Length(const std::string& text) {
  int n = 0;
  for (unsigned char c : text) {
    // Continuation bytes, 10xxxxxx, are skipped, so each code point counts once.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::string PadLeft(const std::string& text, int width) {
  int len = Utf8Length(text);
  // PadLeft("Рули", 6) adds two blanks even though the text is 8 bytes long.
  return len >= width ? text : std::string(width - len, ' ') + text;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
