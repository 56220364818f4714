// The window's own handlers: system labels and their blink, the selection
// clicks, the range and depth bars and the depth marker.
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "bars.h"
#include "click_label.h"
#include "form1.h"
#include "gun.h"
#include "picture_box.h"
#include "repairs.h"
#include "selection.h"
#include "theme.h"

namespace {

QColor ColourOf(RepairColour c) {
  switch (c) {
    case RepairColour::Green:
      return colour::kGreen;
    case RepairColour::Yellow:
      return colour::kYellow;
    case RepairColour::Red:
      return colour::kRed;
  }
  return colour::kGreen;
}

// One blink step of a marked label.
void Blink(ClickLabel* label, bool pending, int& phase) {
  if (!pending) return;
  if (phase == 1) {
    phase = 2;
    label->SetBackColor(colour::kRed);
  } else if (phase == 2) {
    phase = 1;
    label->SetBackColor(colour::kYellow);
  }
}

}  // namespace

void Form1::ApplyLabelRule(ClickLabel* label, bool ok, bool nofixed, bool& pending, int& phase) {
  RepairColour c = LabelRule(ok, nofixed, pending);
  if (!ok) phase = 1;
  label->SetBackColor(ColourOf(c));
  label->SetToolTipText(pending ? QStringLiteral("1") : QString());
}

void Form1::ShowStatusMisc(bool Ok, bool Nofixed, int Index) {
  ApplyLabelRule(LB_Misc[Index], Ok, Nofixed,
                 g_.s.boat.RepairPending.Misc[static_cast<size_t>(Index)],
                 miscPhase_[static_cast<size_t>(Index)]);
}

// The ten system labels, then the four engines.
void Form1::ShowSystemLabels() {
  for (const RefreshedLabel& l : LabelsInRefreshOrder(g_.s.boat)) {
    if (l.engine)
      ApplyLabelRule(LB_Engine[l.index], l.ok, l.nofixed, *l.pending,
                     enginePhase_[static_cast<size_t>(l.index)]);
    else
      ShowStatusMisc(l.ok, l.nofixed, l.index);
  }
}

void Form1::Timer2_Timer() {
  const BoatCondition& b = g_.s.boat;
  for (int i : kSystemLabels)
    Blink(LB_Misc[i], b.RepairPending.Misc[static_cast<size_t>(i)],
          miscPhase_[static_cast<size_t>(i)]);
  for (int e = 1; e <= 4; ++e)
    Blink(LB_Engine[e], b.RepairPending.Engine[static_cast<size_t>(e)],
          enginePhase_[static_cast<size_t>(e)]);
}

void Form1::img_Tube_Click(int Index) {
  TubeClick(g_, Index);
  ShowAll();
}

// The labels' colours are the only record of the aim on screen.
void Form1::LB_Target_Click(int Index) {
  int tube = TubeOfLabel(Index);
  for (int k = 4 * (tube - 1) + 1; k <= 4 * (tube - 1) + 4; ++k)
    LB_Target[k]->SetBackColor(colour::kWhite);
  if (AimTubeClick(g_, Index)) LB_Target[Index]->SetBackColor(colour::kRed);
}

void Form1::LBManevr_Click(int Index) {
  ManeuverClick(g_, Index);
  ShowAll();
}

void Form1::IMG_Ship_Click(int Index) {
  Guarded([this, Index] { LB_Ship_Click(g_, Index); });
}

void Form1::HScroll1_Change() {
  RangeBarChange(g_, HScroll1->value());
  ShowAll();
}

// Putting the bar back raises this handler once more, nested, before this
// call goes on with the value the bar now shows.
void Form1::VScroll1_Change() {
  if (int allowed = DepthBarValue(g_, VScroll1->value()); allowed != VScroll1->value())
    VScroll1->setValue(allowed);
  DepthBarChange(g_, VScroll1->value());
  Timer1->start();
  deepTarget_ = static_cast<float>(Shape3->height() - IMG_Deep->height()) / 2 *
                    static_cast<float>(g_.s.enc.Depth - 1) +
                static_cast<float>(Shape3->y());
  ShowAll();
}

// A twentieth of the remaining way per tick; the stop test uses the distance
// before the step, so the marker rests short of its target.
void Form1::Timer1_Timer() {
  double d = static_cast<double>(deepTarget_) - static_cast<double>(deepTop_);
  deepTop_ = static_cast<float>(deepTop_ + d / 20);
  IMG_Deep->move(IMG_Deep->x(), static_cast<int>(std::lround(deepTop_)));
  if (std::fabs(d / 20) < 0.5) Timer1->stop();
}
