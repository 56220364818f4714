/*
 * Deck-gun fire. The gun command toggles aiming when there is no escort and the gun is not spent.
 * Each target click then fires one shot, spending a round and one of the encounter's shots.
 */
#include "gun.h"

#include "dice.h"
#include "game.h"
#include "modifiers.h"
#include "targets.h"
#include "text_forms.h"

void CMD_Gun_Click(Game& g) {
  Encounter& e = g.s.enc;
  if (e.Escort || e.GunSpent) return;
  e.GunMode = !e.GunMode;
  g.win->ShowAll();
}

void LB_Ship_Click(Game& g, int Index) {
  GameState& s = g.s;
  if (!s.enc.GunMode || s.arms.GunAmmo < 1) return;
  int shot = Roll2d6(g);
  shot += GunMod(g);
  // The shot hits when the modified 2d6 is below 10 minus range, e.g. at medium range (2) it needs
  // 7 or less.
  if (shot < 10 - s.enc.Range) {
    // A die of 1-2 gives two hits, otherwise one.
    int hits = Roll(g, 6) <= 2 ? 2 : 1;
    TargetSlot& ship = s.targets[Index];
    if (ship.ShipHits > 0) {
      ship.ShipHits -= hits;
      ship.ShipDamaged = true;
      if (ship.ShipHits >= 1) {
        g.win->DebugTxt("Попадание из пушки по цели " + Signed(Index));
      } else {
        // The gun books the tonnage but never counts a warship for the medals.
        ship.ShipHits = 0;
        g.win->DebugTxt("Цель " + Signed(Index) + " поражена из пушки");
        BookSinking(g, ship);
      }
    }
  } else {
    g.win->DebugTxt("Выстрел мимо цели " + Signed(Index));
  }
  --s.arms.GunAmmo;
  --s.enc.GunShots;
  if (s.enc.GunShots == 0) {
    s.enc.GunSpent = true;
    s.enc.GunMode = false;
  }
  g.win->ShowAll();
}
