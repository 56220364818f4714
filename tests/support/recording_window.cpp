#include "recording_window.h"

#include "game.h"
#include "repairs.h"

void RecordingWindow::ShowAll() {
  ++refreshes;
  if (!game_) return;
  UpdateRepairMarkers(game_->s.boat);
  if (emulateBars) bars.Show(*game_);
}

void RecordingWindow::DebugTxt(const std::string& mess) {
  lines.push_back(mess);
  text += ">" + mess + "\r\n";
}

void RecordingWindow::ShowSeaPicture() {
  ++seaPictures;
  if (game_) seaPictureBoxes.push_back(static_cast<int>(game_->s.patrol.RoutePos));
}

void RecordingWindow::SetMessageText(const std::string& t) { text = t; }
