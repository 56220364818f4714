#pragma once
#include <string>
// A dice modifier as the modifier panel shows it: "+3", " 0", "-2".
std::string FormatMod(int modifier);
