// Signed modifiers added to 2d6 rolls of the combat rules; none has a side effect.
#pragma once
struct GameState;
struct GameTables;
struct Game;
int EscortDetectMod(const Game& g);
int EscortDetectApproachMod(const Game& g);
int EnemyAttackMod(const Game& g);
int AircraftAttackMod(const Game& g);
int TorpedoMod(const Game& g, int tube);
int SalvoMod(const Game& g);
int GunMod(const Game& g);
