#pragma once

#include "shell/Basics.h"

// The paint pots and the colours that they give. Only the ring offers the last, which is silver.
constexpr const char* paintPotPictures = "p2_Ring_color-01 (%d).png";
constexpr std::array<Color, 11> paintPotColours{{
    {255, 102, 0},
    {51, 51, 255},
    {255, 0, 0},
    {255, 0, 255},
    {11, 176, 206},
    {0, 153, 0},
    {153, 0, 255},
    {255, 255, 0},
    {255, 0, 102},
    {0, 102, 51},
    {209, 209, 209},
}};
