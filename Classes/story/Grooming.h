#pragma once

#include <string_view>

class MakeHairStyle_Popup;

// What the popups of a phase in which he is groomed see of him in their mirrors.
class Grooming {
public:
    // The style that he wears of "hair_0", "beard_0" or "mustache_0": 1 to 4, or 0 while it is still wild.
    virtual int styleWorn(std::string_view look) const = 0;
    // The haircut's mirror shows the rest of his face as he wears it.
    virtual void showFaceIn(MakeHairStyle_Popup& haircut) const = 0;

protected:
    ~Grooming() = default;
};
