#pragma once
struct Game;
// "Пушка": switches the aiming mode.
void CMD_Gun_Click(Game& g);
// One deck-gun shot at target slot Index (1..4).
void LB_Ship_Click(Game& g, int Index);
