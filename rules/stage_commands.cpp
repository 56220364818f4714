/*
 * Works out which commands the player may use from the game state alone, reading it without
 * changing it. CommandsFor starts from the StageCommands defaults (commands off, both bars
 * movable, squares hidden), sets Fix from the campaign and patrol, then switches the rest on or
 * off by encounter stage. NamedCommands pairs twelve of those flags with their control names, so
 * the window and the soaks can apply or check them in one loop.
 */
#include "stage_commands.h"

#include <cmath>

#include "game.h"
#include "targets.h"

StageCommands CommandsFor(const Game& g) {
  const GameState& s = g.s;
  const Encounter& e = s.enc;
  StageCommands c;
  // Fix is set before the switch and no case changes it, so in every stage it holds only while
  // PortMonths is positive and CurrentBox returns 0.
  c.Fix = s.campaign.PortMonths > 0 && CurrentBox(s.patrol) == 0;
  switch (e.Stage) {
    case EncounterStage::Cruising:
      c.Move = true;
      c.MoveBack1 = s.patrol.PatrolCancelled;
      break;
    case EncounterStage::Contact:
      c.Radar = true;
      break;
    case EncounterStage::Sighted:
      c.NoAttack = true;
      if (!s.patrol.PatrolCancelled && !s.patrol.WeatherMission) {
        // A cancelled patrol or a weather mission leaves Night and Attack off, with NoAttack still
        // on; Night also needs daytime and a contact type other than "O".
        c.Night = e.ContactType != "O" && e.Daytime;
        c.Attack = true;
      }
      break;
    case EncounterStage::Attack:
      c.TorpedoAttack = !e.Detected && !e.TorpedoFired;
      // The gun needs all four: depth 1, the gun not yet spent this encounter, GunOk, and no
      // escort.
      c.Gun = e.Depth == 1 && !e.GunSpent && s.boat.GunOk && !e.Escort;
      c.NoAttack = true;
      c.RangeBar = c.DepthBar = false;
      c.Squares = true;
      break;
    case EncounterStage::Detected:
      c.NoAttack = true;
      // Diving deep opens only from the second combat round; a CombatRound of 1 leaves it off.
      c.Deep = e.CombatRound > 1;
      c.RangeBar = c.DepthBar = false;
      c.Squares = true;
      break;
    case EncounterStage::AfterRound:
      c.Chase = !e.Detected;
      c.NoAttack = true;
      c.DepthBar = false;
      // The pursuit choice needs a ship in slots 1..4 that is damaged with hits left (DamageShip)
      // and a contact of type "C".
      c.PursuitChoice = DamageShip(g) && e.ContactType == "C";
      c.Squares = true;
      break;
    case EncounterStage::Aircraft:
      c.Zenit = true;
      c.DepthBar = false;
      break;
    default:
      break;
  }
  return c;
}

// The pairs keep a fixed order; RangeBar, DepthBar, PursuitChoice and Squares are not among them.
std::array<std::pair<const char*, bool>, 12> NamedCommands(const StageCommands& c) {
  return {{{"CMD_Move", c.Move},
           {"CMD_MoveBack1", c.MoveBack1},
           {"CMD_Radar", c.Radar},
           {"CMD_Night", c.Night},
           {"CMD_Attack", c.Attack},
           {"CMD_TorpedoAttack", c.TorpedoAttack},
           {"CMD_NoAttack", c.NoAttack},
           {"CMD_Zenit", c.Zenit},
           {"CMD_Gun", c.Gun},
           {"CMD_Deep", c.Deep},
           {"CMD_Chase", c.Chase},
           {"CMD_Fix", c.Fix}}};
}
