#pragma once

#include "shell/Kit.h"

// The nine line drawings of the colouring book, on a panel that grows open. A tap on one sets `Select_Image` and has
// the book load it; the close button only sends the panel away. It tells the book through its hooks.
class Design_PopUp : public GameLayer {
public:
    static constexpr int designCount = 9;

    static Scene* scene() { return createScene<Design_PopUp>(); }

    void setIsSelect() { busy = false; }
    // Not reached: nothing listens for the back key here, the book closes the chooser itself.
    void EnabledKeyBack() { GameLayer::EnabledKeyBack(); }
    void ResetKeyback() { isKeybackTR = false; }
    // Nothing of the chooser's holds the gate, so there is nothing for it to end.
    void SetTouch() {}
    void StartPhaseVocal() {}
    void PhaseComplate() {}
    void Next_Design();
    void Pre_Design();

    // Each runs once: a drawing was chosen, or the chooser was closed without one; then, either way, it has gone.
    std::function<void()> onChosen, onClosed, onGone;

private:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override { tapPoint = touch.at; }
    void onTouchesEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    void choose(int design);
    void close(bool withButtonSound);
    // The panel shrinks away, with the sound of opening or of closing.
    void leave(const char* soundFile, float period);
    void remove_clss();
    void showPage(int newPage);

    Sprite* backdrop = nullptr;
    Layer* panel = nullptr;
    std::array<Sprite*, designCount + 1> designSprites{};
    Sprite *closeButton = nullptr, *nextArrow = nullptr, *prevArrow = nullptr;
    bool busy = false;
    Vec2 tapPoint;
    int page = 1;
};
