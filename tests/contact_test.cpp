// Identifying a contact ("Поднять перископ") and waiting for night ("День > Ночь").
#include "contact.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

}  // namespace

// Each letter becomes its ships (kind die, then the ship list row drawn with
// Roll(12)); the escorted letters set the escort after the draw.
TEST(Radar, LettersBecomeTargets) {
  struct Case {
    const char* letter;
    std::vector<std::pair<int, int>> draws;  // {kind die or 0 for none, ship list row}
    Lines lines;
    bool escort;
  };
  const std::vector<Case> cases = {
      {"S", {{1, 2}}, {"Малое грузовое судно Ласточка"}, false},
      {"T", {{0, 8}}, {"Танкер Esso Lima"}, false},
      {"E", {{4, 5}}, {"Большое грузовое судно Glen Orchy"}, true},
      {"2", {{1, 2}, {6, 9}}, {"Малое грузовое судно Ласточка", "Танкер San Demetrio"}, false},
      {"R",
       {{3, 3}, {5, 6}},
       {"Малое грузовое судно Bristol Trader", "Большое грузовое судно Queen Anne"},
       true},
      {"C",
       {{1, 2}, {4, 4}, {6, 7}, {2, 3}},
       {"Малое грузовое судно Ласточка", "Большое грузовое судно Star of Leith",
        "Танкер Oil Pioneer", "Малое грузовое судно Bristol Trader"},
       true},
      {"O", {{0, 11}}, {"Военный корабль HMS Arethusa*"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    TestGame tg;
    auto& e = tg.s.enc;
    e.Stage = EncounterStage::Contact;
    e.ContactType = c.letter;
    e.CombatRound = 4;
    for (auto [kind, row] : c.draws) {
      if (kind) tg.rng.Die(kind);
      tg.rng.Face(12, row);
    }
    CMD_Radar_Click(tg.g);
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_EQ(e.Stage, EncounterStage::Sighted);
    EXPECT_EQ(e.CombatRound, 0);
    EXPECT_EQ(e.Escort, c.escort);
    const int filled = static_cast<int>(c.draws.size());
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(tg.s.targets[i].ShipHits > 0, i <= filled) << i;
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// By day the wait either brings night or loses the contact; by night it does nothing.
// The contact itself stays as it was.
TEST(Night, DayRollDecides) {
  struct Case {
    bool day;
    std::vector<int> dice;
    Lines lines;
    EncounterStage stage;
    bool dayAfter;
  };
  const Case cases[] = {
      {true, {3}, {"Цель потеряна"}, EncounterStage::Cruising, true},
      {true, {4}, {"Ночь"}, EncounterStage::Sighted, false},
      {false, {}, {}, EncounterStage::Sighted, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.empty() ? "by night" : c.lines.front());
    TestGame tg;
    auto& e = tg.s.enc;
    e.Stage = EncounterStage::Sighted;
    e.ContactType = "E";
    e.Escort = true;
    e.Daytime = c.day;
    tg.s.targets[1].ShipHits = 2;
    for (int d : c.dice) tg.rng.Die(d);
    CMD_Night_Click(tg.g);
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_EQ(e.Stage, c.stage);
    EXPECT_EQ(e.Daytime, c.dayAfter);
    EXPECT_EQ(e.ContactType, "E");
    EXPECT_TRUE(e.Escort);
    EXPECT_EQ(tg.s.targets[1].ShipHits, 2);
    EXPECT_GT(tg.win.refreshes, 0);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}
