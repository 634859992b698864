#pragma once

#include "minigames/TimedGame.h"

// While the player holds either of them, one rig of the two kissing takes the place of both.
class KissGame : public TimedGame {
protected:
    using TimedGame::TimedGame;

    void createCouple(const Role& role);
    void showCouple(bool kissing);
    void breakUpInTears(Skeleton* weeper);

    void showActing() override;
    void showWaiting() override { endKiss(); }
    void tidyForPopup() override { stopEffect(kissSoundId); }
    void endKiss();

private:
    SkeletonAnimation* couple = nullptr;
    SoundId kissSoundId = 0;
};

// In the park, behind the back of a boy who feeds the ducks.
class NewAdd3 : public KissGame {
public:
    NewAdd3();

private:
    void createProps() override;
    void showCaught() override;
};

// At the theatre. The clock is so short that only a kiss held on into the warnings can win.
class NewAdd6 : public KissGame {
public:
    NewAdd6();

private:
    void createProps() override;
    void showActing() override;
    void showWaiting() override;
    void showCaught() override { breakUpInTears(boy); }
    void tidyForPopup() override { endKiss(); }

    Particles* hearts = nullptr;
};
