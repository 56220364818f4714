// The range and depth bars of a window double, behaving as the toolkit's:
// a bar written with a new value raises its change handler at once, and the
// handler runs the bars' rules and refreshes again.
#pragma once

#include <functional>

struct Game;

class EmulatedBars {
 public:
  // refresh is the double's own ShowAll.
  explicit EmulatedBars(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

  // What a refresh writes into the bars.
  void Show(Game& g);
  // The player moves a bar.
  void MoveRange(Game& g, int value);
  void MoveDepth(Game& g, int value);

  int range = 1;  // as laid out
  int depth = 1;
  bool depthChanged = false;  // the depth handler has run (it starts the marker's timer)

 private:
  void RangeChanged(Game& g);
  void DepthChanged(Game& g);
  std::function<void()> refresh_;
};
