/*
 * Declares her dressing room and gives callers one setter per category.
 */
#pragma once

#include "dressup/DressUpScreen.h"

class GirlDressUp : public DressUpScreen {
public:
    GirlDressUp();

    /* The first argument is the category's index in herWardrobe(). These setters leave worn as it
       was, so a figure built later won't show their choice. */
    void ChangeCap(int number) { changeGarment(0, number); }
    void ChangeCoat(int number) { changeGarment(1, number); }
    void ChangeShirt(int number) { changeGarment(2, number); }
    void ChangePent(int number) { changeGarment(3, number); }
    void ChangeShoes(int number) { changeGarment(4, number); }
};
