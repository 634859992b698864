/*
 * Declares his dressing room, which differs from DressUpScreen by its constructor alone.
 */
#pragma once

#include "dressup/DressUpScreen.h"

class BoyDressUp : public DressUpScreen {
public:
    BoyDressUp();
};
