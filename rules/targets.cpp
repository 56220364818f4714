/*
 * Draws ships into the four numbered target slots, then books, tests and clears them. T1T4 picks
 * each ship's kind by a die, while T3 and T5 use a fixed kind; FillSlot draws a named ship of that
 * kind from the list and resets the slot. DamageShip and ClearTargets both scan slots 1 to 4, and
 * both treat a damaged ship with hits left as still afloat. BookSinking adds a sunk ship's tonnage
 * to the career total and its entry to the pending journal line.
 */
#include "targets.h"

#include <string>

#include "dice.h"
#include "game.h"
#include "ship_list.h"
#include "text_forms.h"

namespace {

struct ShipKind {
  const char* id;
  const char* prefix;
};

// Indexed by ShipPic.
const ShipKind kKinds[5] = {
    {"", ""},          {"t1", "Малое грузовое судно "}, {"t2", "Большое грузовое судно "},
    {"t3", "Танкер "}, {"t5", "Военный корабль "},
};

// Kind 1 takes 2 hits and kind 4 takes 5; the others go by tonnage, so "8500" gives 3 and "12000"
// gives 4.
int HitsWhenDrawn(int pic, const std::string& tonnage) {
  if (pic == 1) return 2;
  if (pic == 4) return 5;
  return NumericValue(tonnage) < 10000 ? 3 : 4;
}

// Every field the slot shows is overwritten, and ShipDamaged is cleared, so nothing from an
// earlier ship stays behind.
void FillSlot(Game& g, int slot, int pic) {
  const auto [tonnage, name] = ChooseShip(g, kKinds[pic].id);
  g.win->DebugTxt(kKinds[pic].prefix + name);
  TargetSlot& t = g.s.targets[slot];
  t.ShipHits = HitsWhenDrawn(pic, tonnage);
  t.ShipPic = pic;
  t.ShipName = name;
  t.ShipTonnage = tonnage;
  t.ShipDamaged = false;
}

}  // namespace

void T1T4(Game& g, int nships) {
  const auto& e = g.s.enc;
  for (int i = 1; i <= nships; ++i) {
    int r = Roll(g, 6);
    // A convoy met unseen at short range shows its bigger ships.
    if (!e.Detected && e.Range == 1 && nships == 4) ++r;
    // A die of 1-3 gives kind 1, 4-5 kind 2, and 6 kind 3; the +1 turns 3 into kind 2 and 5 into
    // kind 3, and 7 still gives kind 3.
    const int pic = r <= 3 ? 1 : r <= 5 ? 2 : 3;
    FillSlot(g, i, pic);
  }
  g.win->ShowAll();
}

void T3(Game& g) {
  FillSlot(g, 1, 3);
  g.win->ShowAll();
}

void T5(Game& g) {
  FillSlot(g, 1, 4);
  g.win->ShowAll();
}

bool DamageShip(const Game& g) {
  for (int i = 1; i <= 4; ++i) {
    const TargetSlot& t = g.s.targets[i];
    if (t.ShipHits > 0 && t.ShipDamaged) return true;
  }
  return false;
}

void BookSinking(Game& g, const TargetSlot& ship) {
  g.s.captain.TotalTonnage += NumericValue(ship.ShipTonnage);
  g.s.journal.LogPending += ship.ShipName + " (" + ship.ShipTonnage + " тонн)" + "\t" + " ";
}

void ClearTargets(Game& g, bool keepDamaged) {
  for (int i = 1; i <= 4; ++i) {
    TargetSlot& t = g.s.targets[i];
    // With keepDamaged, a damaged ship with hits left keeps its slot and its display; every other
    // slot is reset to a default TargetSlot and blanked.
    if (keepDamaged && t.ShipHits != 0 && t.ShipDamaged) continue;
    t = TargetSlot{};
    g.win->ClearSlotDisplay(i);
  }
}
