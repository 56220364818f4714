#include "contact.h"

#include "dice.h"
#include "game.h"
#include "targets.h"

void CMD_Radar_Click(Game& g) {
  auto& e = g.s.enc;
  e.CombatRound = 0;
  e.Stage = EncounterStage::Sighted;
  const std::string& c = e.ContactType;
  if (c == "S" || c == "E") {
    T1T4(g, 1);
  } else if (c == "T") {
    T3(g);
  } else if (c == "2" || c == "R") {
    T1T4(g, 2);
  } else if (c == "C") {
    T1T4(g, 4);
  } else if (c == "O") {
    T5(g);
  }
  if (c == "E" || c == "R" || c == "C" || c == "O") e.Escort = true;
  g.win->ShowAll();
}

void CMD_Night_Click(Game& g) {
  auto& e = g.s.enc;
  if (e.Daytime) {
    RollDaytime(g);
    if (e.Daytime) {
      g.win->DebugTxt("Цель потеряна");
      e.Stage = EncounterStage::Cruising;
    } else {
      g.win->DebugTxt("Ночь");
    }
  }
  g.win->ShowAll();
}
