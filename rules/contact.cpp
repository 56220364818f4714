/*
 * Handles the two contact commands. Raising the periscope resets the combat round, moves the
 * encounter to Sighted, calls the routine for the contact letter with a count of 1, 2 or 4, and
 * marks escorted letters. The day-to-night command rerolls daylight only while it is day.
 */
#include "contact.h"

#include "dice.h"
#include "game.h"
#include "targets.h"

void CMD_Radar_Click(Game& g) {
  auto& e = g.s.enc;
  e.CombatRound = 0;
  e.Stage = EncounterStage::Sighted;
  using namespace ContactLetter;
  const std::string& c = e.ContactType;
  if (c == Ship || c == EscortedShip) {
    T1T4(g, 1);
  } else if (c == Tanker) {
    T3(g);
  } else if (c == TwoShips || c == EscortedTwoShips) {
    T1T4(g, 2);
  } else if (c == Convoy) {
    T1T4(g, 4);
  } else if (c == Warships) {
    T5(g);
  }
  if (c == EscortedShip || c == EscortedTwoShips || c == Convoy || c == Warships) e.Escort = true;
  g.win->ShowAll();
}

void CMD_Night_Click(Game& g) {
  auto& e = g.s.enc;
  if (e.Daytime) {
    RollDaytime(g);
    // Still day after the reroll means the target is lost.
    if (e.Daytime) {
      g.win->DebugTxt("Цель потеряна");
      e.Stage = EncounterStage::Cruising;
    } else {
      g.win->DebugTxt("Ночь");
    }
  }
  g.win->ShowAll();
}
