// Number forms and text helpers shared by the rules and the window.
#pragma once

#include <string>

// Digits with a leading blank when not negative, a minus sign otherwise.
std::string Signed(long long n);
// The signed form of a floating-point value (TotalTonnage): whole values show no fraction.
std::string SignedNum(double v);
// Digits alone, with a minus sign when negative.
std::string Plain(long long n);
// Numeric value of the leading number of a text (with an exponent, if any),
// 0 when there is none.
double NumericValue(const std::string& text);
// Number of characters (code points) of a UTF-8 text.
int Utf8Length(const std::string& text);
// Right-aligns text in a field of width characters; a longer text is kept whole.
std::string PadLeft(const std::string& text, int width);
// True when text ends with suffix.
bool EndsWith(const std::string& text, const std::string& suffix);

inline const char* const kCrLf = "\r\n";
