#pragma once
struct Game;
// "Поднять перископ"
void CMD_Radar_Click(Game& g);
// "День > Ночь"
void CMD_Night_Click(Game& g);
