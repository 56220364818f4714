// A luck rescue as the rules tests script it: nobody is promoted and no crew
// step falls due, so the rescue draws only the two patrol assignments.
#pragma once

#include <array>
#include <string>
#include <vector>

struct TestGame;

// Gives the captain one luck point and scripts the rescue's draws: the 2d6 of
// its own patrol, then of its refit's patrol (12 is the Atlantic in 1939-40).
void ScriptLuckRescue(TestGame& tg, std::array<int, 2> rescuePatrol = {6, 6},
                      std::array<int, 2> refitPatrol = {6, 6});

// The lines of such a rescue on the Atlantic, its refit taking `months` and
// ending at `end`, both as the messages write them (" 1", " 1939 / 10").
std::vector<std::string> LuckRescueLines(const std::string& months, const std::string& end);
