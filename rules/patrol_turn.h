#pragma once
struct Game;
// "Плыть >"
void CMD_Move_Click(Game& g);
// "< Плыть"
void CMD_MoveBack1_Click(Game& g);
// "Отмена патруля"
void CMD_Cancel_Click(Game& g);
