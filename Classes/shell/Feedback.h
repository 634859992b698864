#pragma once

#include "shell/Basics.h"

// The small sounds and motions with which every screen answers a touch.

// The menus' buttons.
inline void TapSound() { playEffect("Other button.mp3"); }
inline void TapButtonSound() { TapSound(); }
// The story's tools and buttons.
inline void Tap_Sound() { playEffect("Tap Button.mp3"); }

inline void PopupOpenSound() { playEffect("window pop up open.mp3"); }
inline void PopupCloseSound() { playEffect("window pop up close.mp3"); }
inline void PutSound() { playEffect("put sound.mp3"); }
inline void ToolEntrySound() { playEffect("tool entry.mp3"); }
inline void PlaySparkle() { playEffect(format("Sparkle {}.mp3", randomInt(2, 5))); }

constexpr int TapActionTag = 555, MoveActionTag = 5555, PulseActionTag = 5556;

// To one scale and then to another, in the same time each.
Action pulse(float secondsEach, float peak, float rest = 1);
Action pulse(float secondsEach, Vec2 peak, Vec2 rest);  // for what is shown squeezed
// There and back for ever.
Action bob(float secondsEach, Vec2 offset);

// These three leave the node at the design scale, whatever its scale was.
void TapEffect(Node* node, Vec2 rest = {1, 1});
void ScaleInOutEffect(Node* node);
void ScaleInOutEffectOnce(Node* node);
// About the node's own scale, unless it is pulsing already.
void ScaleInOutEffect(Node* node, float delay);

void MoveToPositionEffect(Node* node, Vec2 position, float delay);
// The tool vanishes into its slot just as its icon comes back.
void ToolBackToPositionEffect(Node* tool, Node* icon, Vec2 position, float delay);

// The older loading overlay.
void AddLoadingScreen(Node* parent);
void RemoveLoadingScreen(Node* parent);

// Counters in the store.
void IncrementItem(std::string_view key);
void DecrementItem(std::string_view key);
int GetValueForKey(std::string_view key);
