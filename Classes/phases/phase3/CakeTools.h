#pragma once

#include "shell/Basics.h"

// The five tools of the cake level, in the order of their tasks, and where each can be dropped.

enum CakeTask { colourTask, fruitTask, creamTask, decorTask, topperTask };

constexpr int tierCount = 4;

struct CakeTarget {
    CakeTask task;
    int tier;     // from the top, which is 0
    Vec2 corner;  // the lower left one of the target, and where the tool lands
    Vec2 arrow;
    float jumpHeight = 50;
};

constexpr auto cakeTargets = std::to_array<CakeTarget>({
    {colourTask, 0, {304, 748}, {324, 748}},
    {colourTask, 1, {307, 630}, {327, 630}},
    {colourTask, 2, {308, 506}, {328, 506}},
    {colourTask, 3, {313, 366}, {333, 366}},
    {fruitTask, 1, {310, 628}, {330, 628}},
    {fruitTask, 2, {308, 507}, {328, 507}},
    {fruitTask, 3, {307, 374}, {327, 374}, 100},
    {creamTask, 0, {310, 679}, {330, 679}},
    {creamTask, 1, {306, 566}, {326, 566}},
    {creamTask, 2, {309, 435}, {329, 435}},
    {creamTask, 3, {304, 301}, {324, 301}},
    {decorTask, 0, {310, 786}, {330, 786}, 100},
    {topperTask, 0, {304, 802}, {324, 802}},
});

struct CakeTool {
    const char* twin;
    Vec2 slot;   // on the panel
    Rect reach;  // from the finger; its targets are of the same size
    const char* voice = "";
};

constexpr auto cakeTools = std::to_array<CakeTool>({
    {"view6_color-bottleuse.png", {76, 746}, {0, 50, 40, 40}, "select the flavour you love.mp3"},
    {"view6_fruit-decoration01.png", {76, 640}, {0, 50, 40, 40}},
    {"view6_cream-decoration01.png", {76, 365}, {0, 50, 40, 40}},
    {"view6_cream-object-01.png", {76, 508}, {0, 0, 50, 50}},
    {"view6_usecupple-01.png", {76, 269}, {0, 0, 50, 50}, "place them at the right spot.mp3"},
});

// Whatever is carried rides this far above the finger, where it can be seen.
constexpr Vec2 aboveFinger{0, 60};
