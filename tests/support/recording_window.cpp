/*
 * Records what the rules show; each refresh runs the test's hook, then, with a game attached,
 * updates the repair markers and writes the bars if their emulation is on.
 */
#include "recording_window.h"

#include "game.h"
#include "repairs.h"

void RecordingWindow::ShowAll() {
  ++refreshes;
  if (onRefresh) onRefresh();
  if (!game_) return;
  UpdateRepairMarkers(game_->s.boat);
  if (emulateBars) bars.Show(*game_);
}

void RecordingWindow::DebugTxt(const std::string& mess) {
  lines.push_back(mess);
  // Each message becomes one ">"-prefixed line ending in CRLF.
  text += ">" + mess + "\r\n";
}

void RecordingWindow::ShowSeaPicture() {
  ++seaPictures;
  if (game_) seaPictureBoxes.push_back(CurrentBox(game_->s.patrol));
}

void RecordingWindow::SetMessageText(const std::string& t) { text = t; }
