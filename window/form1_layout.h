// The stored layout of the main window, in twips, in the order the controls
// are stacked (later rows lie on top).
#pragma once

#include <array>
#include <span>

#include "layout_types.h"

namespace layout {

constexpr int kClientWidth = 20850;
constexpr int kClientHeight = 12585;

// Controls drawn on the window itself, bottom first: the damage hatches, the
// big pictures, the backing shapes, icons, labels, then the pictures lying on
// labels.
std::span<const ShapeRow> Hatches();
std::span<const PictureRow> Pictures();
std::span<const ShapeRow> Backings();
std::span<const PictureRow> Icons();
std::span<const LabelRow> Labels();
std::span<const PictureRow> TopPictures();

// Controls with a window of their own, always above the others.
std::span<const ButtonRow> Buttons();
std::span<const CrewRow> CrewLabels();

}  // namespace layout
