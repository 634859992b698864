#pragma once

#include "shell/Kit.h"

// What the title menu and the map have in common: the more-games button in the top right corner.
class MenuLayer : public GameLayer {
protected:
    // It waits unseen at the first scale, and after a second hops in at the other.
    void addMoreGamesButton(int raisedBy, Vec2 hiddenScale, Vec2 scale);
    void pressMoreGames(Vec2 point, std::string_view tapSound);
    // Its press holds the gate until the link opens.
    static constexpr std::string_view moreGames = "more games";

private:
    Sprite* moreGamesButton = nullptr;
    Vec2 moreGamesScale{1};
};

// How the maps' corner buttons come in, and how they answer a tap.
Action spinInAndWobble(Vec2 scale);
Action pressPulse(Vec2 scale = {1, 1});
