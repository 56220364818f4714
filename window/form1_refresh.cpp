// The one refresh of the main window from the game state.
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "click_label.h"
#include "command_button.h"
#include "filled_shape.h"
#include "form1.h"
#include "format_mod.h"
#include "frame_box.h"
#include "modifiers.h"
#include "picture_box.h"
#include "picture_strip.h"
#include "repairs.h"
#include "stage_commands.h"
#include "status_bar.h"
#include "targets.h"
#include "text_forms.h"
#include "theme.h"

namespace {

int TorpedoCell(const std::string& load) {
  if (load == TorpedoKind::Steam) return 1;
  if (load == TorpedoKind::Electric) return 2;
  return 0;
}

}  // namespace

// Converting a caption costs more than the rest of writing it.
bool Form1::Unchanged(const void* control, int part, const QString& shown,
                      const std::string& text) {
  auto it = written_.find({control, part});
  return it != written_.end() && it->second.text == text && it->second.shown.isSharedWith(shown);
}

template <class Control>
void Form1::Write(Control* control, const std::string& text) {
  if (Unchanged(control, 0, control->Caption(), text)) return;
  control->SetCaption(QString::fromStdString(text));
  written_[{control, 0}] = {text, control->Caption()};
}

void Form1::WritePanel(int panel, const std::string& text) {
  if (Unchanged(StatusBar1, panel, StatusBar1->PanelText(panel), text)) return;
  StatusBar1->SetPanelText(panel, QString::fromStdString(text));
  written_[{StatusBar1, panel}] = {text, StatusBar1->PanelText(panel)};
}

void Form1::ShowAll() {
  ++refreshes_;
  deepestRefresh_ = std::max(deepestRefresh_, ++refreshDepth_);
  ShowStatusBar();
  ShowGauges();
  ShowEncounter();
  ShowBarsAndArms();
  ShowPatrolTrack();
  ShowTubesAndReserves();
  ShowTargets();
  ShowCaptainAndCrew();
  ShowSystemLabels();
  Write(Cmd("CMD_Gun"), "Пушка " + std::string(kCrLf) + Signed(g_.s.enc.GunShots) + " выст.");
  EnableCommands();
  ShowModifiers();
  --refreshDepth_;
}

// Date, patrol, extras and tonnage; the captain's panel is written with the crew.
void Form1::ShowStatusBar() {
  const GameState& s = g_.s;
  const std::string& patrol = g_.t.PatrolNames[s.patrol.PatrolIdx];
  WritePanel(1, "Дата:" + Signed(s.campaign.Year) + " /" + Signed(s.campaign.Month));
  // The weather mission's note replaces the cancellation's.
  std::string note;
  if (s.patrol.PatrolCancelled) note = " (отменен)";
  if (s.patrol.WeatherMission) note = " (сбор метеоданных)";
  WritePanel(2, "Патруль:" + patrol + note);
  WritePanel(5, "Общий тоннаж: " + SignedNum(s.captain.TotalTonnage) + " тонн");
  std::string extras;
  if (s.patrol.GoodTorpedoes) extras += "Отличные торпеды | ";
  if (s.patrol.SpareParts > 0) extras += "Запчасти:" + Signed(s.patrol.SpareParts) + " | ";
  WritePanel(4, extras);
}

// Depth word, hull and flooding numbers and their hatched bars.
void Form1::ShowGauges() {
  const GameState& s = g_.s;
  switch (s.enc.Depth) {
    case 1:
      Write(LB_Under, "Надводное");
      break;
    case 2:
      Write(LB_Under, "Подводное");
      break;
    case 3:
      Write(LB_Under, "На глубине");
      break;
    default:
      break;
  }
  Write(LB_Hull, Plain(s.boat.HullDamage));
  Write(LB_Water, Plain(s.boat.Flooding));
  Shape2->SetShapeWidth(static_cast<float>(IMG_Ship1->width()) / 8 *
                        static_cast<float>(s.boat.HullDamage));
  Shape1->SetShapeWidth(static_cast<float>(IMG_Ship2->width()) / 8 *
                        static_cast<float>(s.boat.Flooding));
}

// Day or night, detection, escort or aircraft, and the stage.
void Form1::ShowEncounter() {
  const Encounter& e = g_.s.enc;
  IMG_Day->SetPicture(PC_DayNight->Cell(e.Daytime ? 0 : 1));
  if (e.Detected) {
    Write(LB_Detect, "Обнаружена");
    LB_Detect->SetBackColor(colour::kRed);
  } else {
    Write(LB_Detect, "Не обнаружена");
    LB_Detect->SetBackColor(colour::kWhite);
  }
  std::string level;
  switch (e.EnemyLevel) {
    case 1:
      level = "Зеленые";
      break;
    case 2:
      level = "Обученные";
      break;
    case 3:
      level = "Ветераны";
      break;
    case 4:
      level = "Элита";
      break;
    default:
      break;
  }
  // An aircraft's text replaces the escort's.
  const bool aircraft = e.Stage == EncounterStage::Aircraft;
  std::string enemy;
  if (e.Escort) enemy = "Эскорт" + std::string(kCrLf) + level;
  if (aircraft) enemy = "Самолет" + std::string(kCrLf) + level;
  Write(LB_Escort, enemy);
  LB_Escort->SetBackColor(e.Escort || aircraft ? colour::kRed : colour::kWhite);
  Write(LB_Stage, "Стадия " + Signed(static_cast<int>(e.Stage)));
}

// Range, the two bars, shells and gun mode. Writing a bar with a new value
// runs its change handler, and with it a nested refresh, before the next write.
void Form1::ShowBarsAndArms() {
  const GameState& s = g_.s;
  std::string word;
  switch (s.enc.Range) {
    case 1:
      word = "малая";
      break;
    case 2:
      word = "средняя";
      break;
    case 3:
      word = "большая";
      break;
    default:
      break;
  }
  Write(LB_Dist, "Дистанция: " + word);
  HScroll1->setValue(s.enc.Range);
  VScroll1->setValue(s.enc.Depth);
  for (const auto& [i, icon] : IMG_GunAmmo.Members()) icon->setVisible(i < s.arms.GunAmmo);
  LB_GunMode->setVisible(s.enc.GunMode);
}

// The route's boxes, the current one (or the port) in yellow.
void Form1::ShowPatrolTrack() {
  const GameState& s = g_.s;
  int patrol = s.patrol.PatrolIdx;
  int boxes = g_.t.RouteLength(patrol);
  int box = CurrentBox(s.patrol);
  for (int i = 1; i <= 10; ++i) {
    ClickLabel* l = LB_Patrol[i];
    if (i <= boxes) {
      Write(l, g_.t.BoxNames[patrol][static_cast<size_t>(i)]);
      l->SetBackColor(box == i ? colour::kYellow : colour::kWhite);
      l->setVisible(true);
    } else {
      l->setVisible(false);
    }
  }
  LB_Patrol[0]->SetBackColor(box == 0 ? colour::kYellow : colour::kWhite);
}

// Torpedo reserves and what each tube holds.
void Form1::ShowTubesAndReserves() {
  const Armament& a = g_.s.arms;
  for (const auto& [i, icon] : IMG_TorPG.Members()) icon->setVisible(i < a.SteamTorpedoes);
  for (const auto& [i, icon] : IMG_TorEL.Members()) icon->setVisible(i < a.ElectricTorpedoes);
  IMG_TorA->setVisible(!a.AftReload.empty());
  for (int t = 1; t <= 5; ++t)
    IMG_Tube[t]->SetPicture(PC_Tor->Cell(TorpedoCell(a.TubeLoad[static_cast<size_t>(t)])));
}

// Names, tonnages, hits and pictures of the four target slots.
void Form1::ShowTargets() {
  const GameState& s = g_.s;
  for (int i = 1; i <= 4; ++i) {
    const TargetSlot& slot = s.targets[static_cast<size_t>(i)];
    std::string text;
    std::string hits;
    IMG_Ship[i]->SetPicture(PC_Ships->Cell(slot.ShipPic));
    if (slot.ShipHits > 0 && s.enc.Stage != EncounterStage::Cruising) {
      text = slot.ShipName + " (" + slot.ShipTonnage + " тонн)";
      hits = Plain(slot.ShipHits);
    }
    if (!slot.ShipTonnage.empty() && slot.ShipHits == 0) {
      text = slot.ShipName + " (" + slot.ShipTonnage + " тонн)" + " потоплен";
      hits.clear();
    }
    Write(LB_Ship[i], text);
    Write(LB_ShipHull[i], hits);
    LB_ShipHull[i]->SetForeColor(slot.ShipDamaged ? colour::kYellow : colour::kWhite);
  }
}

// The captain's rank, medals and luck, the crew's level and each man's state.
void Form1::ShowCaptainAndCrew() {
  const GameState& s = g_.s;
  const GameTables& t = g_.t;
  std::string medals;
  for (int m = 1; m <= s.captain.Medals; ++m) medals += t.MedalNames[static_cast<size_t>(m)] + ", ";
  WritePanel(3, "Капитан: " + t.RankNames[static_cast<size_t>(s.captain.Rank)] +
                    " Медали: " + medals + " Удача:" + Signed(s.captain.Luck));

  Write(FR_Crew, "Команда: " + t.CrewLevelNames[static_cast<size_t>(s.crew.CrewLevel)]);
  for (int i = 1; i <= 10; ++i) {
    int w = s.crew.CrewWounds[static_cast<size_t>(i)];
    QColor back = colour::kWhite;
    std::string status = "ok";
    std::string extra;
    if (w == 1) {
      status = "легко ранен";
      back = colour::kYellow;
    }
    if (w >= 2 && w <= 4) {
      status = "тяжело ранен (" + Plain(w) + ")";
      back = colour::kYellow;
    }
    if (w >= 5) {
      status = "убит";
      back = colour::kRed;
    }
    if (s.crew.CrewExpert[static_cast<size_t>(i)] > 0) extra = " (Эксперт)";
    if (i == 1) extra = t.RankNames[static_cast<size_t>(s.captain.Rank)];
    LBCrew[i]->SetBackColor(back);
    Write(LBCrew[i], t.CrewPosNames[static_cast<size_t>(i)] + kCrLf + status + kCrLf + extra);
  }
}

namespace {

// Each control is written only when it changes: a refresh that changes
// nothing repaints nothing, and hiding a widget is costly on some platforms.
void SetEnabled(QWidget* w, bool on) {
  if (w->isEnabled() != on) w->setEnabled(on);
}
void SetShown(QWidget* w, bool on) {
  if (w->isHidden() == on) w->setVisible(on);
}

}  // namespace

// Exactly the commands, bars and choices the stage allows.
void Form1::EnableCommands() {
  const StageCommands c = CommandsFor(g_);
  for (const auto& [name, on] : NamedCommands(c)) SetEnabled(Cmd(name), on);
  SetEnabled(HScroll1, c.RangeBar);
  SetEnabled(VScroll1, c.DepthBar);
  for (QRadioButton* o : OP_Target) SetShown(o, c.PursuitChoice);
  for (int k = 1; k <= 6; ++k) {
    ClickLabel* square = LBManevr[k];
    if (c.Squares)
      square->SetBackColor(k == g_.s.enc.Maneuver ? colour::kRed : colour::kLightYellow);
    SetShown(square, c.Squares);
  }
}

// The modifier panel: the five modifiers as the rules compute them now.
void Form1::ShowModifiers() {
  std::string text;
  text += "Обнаружение эскортом: " + FormatMod(EscortDetectMod(g_)) + kCrLf;
  text += "Атака врага: " + FormatMod(EnemyAttackMod(g_)) + kCrLf;
  text += "Атака самолета: " + FormatMod(AircraftAttackMod(g_)) + kCrLf;
  text += "Торпедный залп: " + FormatMod(SalvoMod(g_)) + kCrLf;
  text += "Выстрел пушки: " + FormatMod(GunMod(g_)) + kCrLf;
  Write(LB_Mzk, text);
}
