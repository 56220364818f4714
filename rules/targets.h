#pragma once
struct Game;
struct TargetSlot;
// Fill slots 1..nships with merchant ships.
void T1T4(Game& g, int nships);
// Slot 1: a tanker.
void T3(Game& g);
// Slot 1: a warship.
void T5(Game& g);
// Some slot holds a damaged ship still afloat.
bool DamageShip(const Game& g);
void ClearTargets(Game& g, bool keepDamaged);
// Books a ship just sunk: its tonnage to the career, its entry to the
// attack's journal line.
void BookSinking(Game& g, const TargetSlot& ship);
