#pragma once
#include <string>
struct Game;
void NextMonth(Game& g);
// Rescues the captain with a luck point and returns, or shows the final
// message and throws CareerOver.
void EndGame(Game& g, const std::string& mm);
