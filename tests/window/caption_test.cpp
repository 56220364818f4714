// Every caption is drawn whole and readable: at 9 pixels or more, inside its
// label, at the laid-out font wherever that fits.
#include <QFontMetrics>

#include "form_fixture.h"

namespace {

class CaptionTest : public FormTest {
 protected:
  // The first caption drawn below 9 pixels or out of its label, or "". A
  // one-line caption may hang its empty descent below the label, as the slot
  // numbers do.
  std::string BadCaption() {
    form.ShowAll();
    for (ClickLabel* l : form.findChildren<ClickLabel*>()) {
      if (!l->isVisibleTo(&form) || l->Caption().isEmpty()) continue;
      const std::string at = Utf8(l->objectName()) + " \"" + Utf8(l->Caption()) + "\"";
      const QFont f = l->DrawnFont();
      if (f.pixelSize() < 9) return at + " below 9 px";
      const QRect r = l->TextRect();
      QRect drawn = l->DrawnTextBounds();
      if (!l->Caption().contains('\r') && drawn.height() <= QFontMetrics(f).lineSpacing()) {
        const QRect ink = QFontMetrics(f).tightBoundingRect(l->Caption());
        drawn.setBottom(drawn.top() + QFontMetrics(f).ascent() + ink.bottom());
      }
      if (!r.contains(drawn)) return at + " out of its label";
    }
    for (QWidget* w : form.findChildren<QWidget*>())
      if (!qobject_cast<ClickLabel*>(w) && w->font().pixelSize() < 9)
        return Utf8(w->objectName()) + " below 9 px";
    return "";
  }
  bool KeepsLaidOutFont(const char* name) {
    ClickLabel* l = Label(name);
    return l->DrawnFont() == l->font();
  }
};

}  // namespace

// Four-line crew captions: wounds of every degree, experts, the longest rank.
TEST_F(CaptionTest, CrewCaptionsOfEveryWound) {
  s.captain.Rank = 5;
  for (int w = 0; w <= 5; ++w) {
    for (int i = 1; i <= 10; ++i) {
      s.crew.CrewWounds[i] = (w + i) % 6;
      s.crew.CrewExpert[i] = i % 2;
    }
    EXPECT_EQ(BadCaption(), "") << "wounds from " << w;
  }
  s.captain.Rank = 1;
  s.crew.CrewWounds[1] = 2;
  s.crew.CrewWounds[4] = 1;
  s.crew.CrewExpert[4] = 1;
  s.crew.CrewWounds[7] = 0;
  form.ShowAll();
  EXPECT_EQ(Caption("LBCrew(1)"), "КАПИТАН\r\nтяжело ранен (2)\r\nOLT ZS");
  EXPECT_EQ(Caption("LBCrew(4)"), "2 ОФИЦЕР\r\nлегко ранен\r\n (Эксперт)");
  EXPECT_EQ(BadCaption(), "");
  EXPECT_FALSE(KeepsLaidOutFont("LBCrew(1)"));
  EXPECT_FALSE(KeepsLaidOutFont("LBCrew(4)"));
  EXPECT_TRUE(KeepsLaidOutFont("LBCrew(7)"));
  // The narrower face of the family comes before smaller letters.
  EXPECT_EQ(Label("LBCrew(4)")->DrawnFont().family(), Label("LBCrew(4)")->font().family());
  EXPECT_LT(Label("LBCrew(4)")->DrawnFont().stretch(), QFont::Unstretched);
}

// Every ship of the list, afloat and sunk, in every slot.
TEST_F(CaptionTest, EveryShipNameAfloatAndSunk) {
  s.enc.Stage = EncounterStage::Attack;
  const auto& ships = s.ShipTable;
  for (size_t row = 0; row < ships.Rows.size(); ++row) {
    const ShipRow& ship = ships.Rows[row];
    const int slot = static_cast<int>(row % 4) + 1;
    s.targets[slot] = {2, static_cast<int>(row % 2), false, std::string(ships.Name(ship)),
                       std::string(ships.Tonnage(ship))};
    if (slot == 4) {
      ASSERT_EQ(BadCaption(), "") << "up to row " << row;
    }
  }
  EXPECT_EQ(BadCaption(), "");
  s.targets[1] = {2, 0, false, "Комсомолец Арктики", "10507"};
  s.targets[2] = {2, 0, false, "Kora", "2100"};
  form.ShowAll();
  EXPECT_FALSE(KeepsLaidOutFont("LB_Ship(1)"));
  EXPECT_GE(Label("LB_Ship(1)")->DrawnFont().pixelSize(), 9);
  EXPECT_TRUE(KeepsLaidOutFont("LB_Ship(2)"));
}

// The range label shows every range at its laid-out font, on one line, in
// room that no other control takes.
TEST_F(CaptionTest, RangeLabelFitsAtItsFontAndOverlapsNothing) {
  for (int range : {1, 2, 3}) {
    s.enc.Range = range;
    EXPECT_EQ(BadCaption(), "") << range;
    EXPECT_TRUE(KeepsLaidOutFont("LB_Dist")) << range;
    ClickLabel* dist = Label("LB_Dist");
    EXPECT_LE(dist->DrawnTextBounds().height(), QFontMetrics(dist->font()).lineSpacing());
  }
  ClickLabel* dist = Label("LB_Dist");
  for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == dist) continue;
    EXPECT_FALSE(w->geometry().intersects(dist->geometry())) << Utf8(w->objectName());
  }
}

// Routes, stages and the status labels with their longest texts.
TEST_F(CaptionTest, PatrolBoxesAndStatusLabels) {
  for (int patrol = 1; patrol <= 8; ++patrol) {
    s.patrol.PatrolIdx = patrol;
    EXPECT_EQ(BadCaption(), "") << "patrol " << patrol;
  }
  s.enc.Stage = EncounterStage::Aircraft;
  s.enc.EnemyLevel = 2;
  s.enc.Detected = true;
  EXPECT_EQ(BadCaption(), "");
  s.enc.Stage = EncounterStage::Attack;
  s.enc.Escort = true;
  s.enc.GunMode = true;
  EXPECT_EQ(BadCaption(), "");
}
