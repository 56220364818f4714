#include "recording_window.h"

#include <cmath>

#include "game.h"
#include "repairs.h"

void RecordingWindow::ShowAll() {
  ++refreshes;
  if (!game_) return;
  UpdateRepairMarkers(game_->s.boat);
  if (!emulateBars) return;
  // Step 8 of the refresh: a bar written with a new value raises its change
  // handler at once, which refreshes again.
  if (rangeBar != game_->s.enc.Range) {
    rangeBar = game_->s.enc.Range;
    game_->s.enc.Range = rangeBar;
    ShowAll();
  }
  if (depthBar != game_->s.enc.Depth) {
    depthBar = game_->s.enc.Depth;
    DepthBarChanged();
  }
}

void RecordingWindow::DepthBarChanged() {
  auto& e = game_->s.enc;
  if (e.Depth != 3 && depthBar == 3) {
    depthBar = 2;
    DepthBarChanged();
  }
  if (depthBar == 1 && e.Escort && e.Daytime) DebugTxt("Всплывать днем опасно - эскорт!");
  e.Depth = depthBar;
  timer1On = true;
  ShowAll();
}

void RecordingWindow::DebugTxt(const std::string& mess) {
  lines.push_back(mess);
  text += ">" + mess + "\r\n";
}

void RecordingWindow::ShowSeaPicture() {
  ++seaPictures;
  if (game_) seaPictureBoxes.push_back(static_cast<int>(std::floor(game_->s.patrol.RoutePos)));
}

void RecordingWindow::SetMessageText(const std::string& t) { text = t; }
