#pragma once
struct Game;
// "Торпедная атака"
void CMD_TorpedoAttack_Click(Game& g);
