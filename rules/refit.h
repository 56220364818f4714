#pragma once
struct Game;
// "Ремонт в порту".
void CMD_Fix_Click(Game& g);
