#pragma once

#include <string>

// Rows for the game as a person runs it: the program in a window of an X server of its own, on the software renderer
// and a silent sound device, led from screen to screen by clicks.
void addWindowRows(const std::string& program);
