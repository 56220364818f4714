// The rules' test double of the main window: it records what the rules show.
// Its refresh does to the state what the window's does, through the same
// rules: the repair markers, and the bars' change handlers when a bar is
// written with a new value.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "emulated_bars.h"
#include "game_window.h"

struct Game;

class RecordingWindow : public GameWindow {
 public:
  RecordingWindow() = default;
  RecordingWindow(const RecordingWindow&) = delete;
  RecordingWindow& operator=(const RecordingWindow&) = delete;
  void Attach(Game* g) { game_ = g; }

  void ShowAll() override;
  void DebugTxt(const std::string& mess) override;
  void ShowSeaPicture() override;
  void SetMessageText(const std::string& text) override;
  void WhitenTubeTargets() override { ++whitenings; }
  void ClearSlotDisplay(int slot) override { clearedSlots.push_back(slot); }
  void MessageBox(const std::string& text, const std::string& title) override {
    boxes.emplace_back(text, title);
  }

  // Every DebugTxt message since the start or the last ClearLines, in order.
  std::vector<std::string> lines;
  // The message box text as the window would hold it.
  std::string text;
  int refreshes = 0;
  // Runs at every refresh, for a test to see the state the window shows.
  std::function<void()> onRefresh;
  int seaPictures = 0;               // ShowSeaPicture calls
  std::vector<int> seaPictureBoxes;  // Int(RoutePos) at each call
  int whitenings = 0;
  std::vector<int> clearedSlots;
  std::vector<std::pair<std::string, std::string>> boxes;  // text, title
  // The scroll bars as laid out (value 1); false turns their emulation off.
  bool emulateBars = true;
  EmulatedBars bars{[this] { ShowAll(); }};
  int& rangeBar = bars.range;
  int& depthBar = bars.depth;

  void ClearLines() { lines.clear(); }

 private:
  Game* game_ = nullptr;
};
