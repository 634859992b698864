#pragma once

#include "dressup/DressUpScreen.h"

class GirlDressUp : public DressUpScreen {
public:
    GirlDressUp();
};
