#pragma once
// The 16-colour palette and the mapping of logical colours onto it: logical
// 0 is the canvas background (so drawing in it erases), 7 is black.
#include <array>

#include "model/records.h"
#include "platform/canvas.h"

namespace zuzever {

class Notices;

constexpr Int16 kEraseColor = 0;  // logical colour of the background
constexpr Int16 kBackgroundEntry = 7;

constexpr std::array<Rgb, kPaletteColours> kPalette = {{
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
    {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
}};

// A logical colour outside 0..15 is reported in a message box that shows
// the index, and drawn black.
Rgb PaletteColor(Notices& notices, Int16 index);

}  // namespace zuzever
