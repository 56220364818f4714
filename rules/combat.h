#pragma once
struct Game;
void CMD_Attack_Click(Game& g);  // "Боевой режим"
void RoundNew(Game& g);
void CMD_NoAttack_Click(Game& g);  // "Уклонение от боя"
void CMD_Chase_Click(Game& g);     // "Преследовать"
void CMD_Deep_Click(Game& g);      // "Глубокое погружение"
void CMD_Zenit_Click(Game& g);     // "Зенитка / Самолет"
