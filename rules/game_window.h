// What the rules need of the main window. The Qt window implements it; the
// rules tests use a recording double.
#pragma once

#include <string>

class GameWindow {
 public:
  virtual ~GameWindow() = default;
  // Full refresh of the window from the state.
  virtual void ShowAll() = 0;
  // Appends ">" + mess + CR LF to the message box.
  virtual void DebugTxt(const std::string& mess) = 0;
  // Background picture of the current box, or of the port.
  virtual void ShowSeaPicture() = 0;
  // Replaces the whole message box text (the move's header, or "" at a pursuit).
  virtual void SetMessageText(const std::string& text) = 0;
  // Gives the twenty tube-target labels a white background.
  virtual void WhitenTubeTargets() = 0;
  // An emptied slot: hits label "0" and no picture, until the next refresh.
  virtual void ClearSlotDisplay(int slot) = 0;
  // A blocking message box with an OK button; an empty title means none of its own.
  virtual void MessageBox(const std::string& text, const std::string& title) = 0;
};
