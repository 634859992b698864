#pragma once

#include "story/decor/DecorPopup.h"
#include "story/decor/Snapshot.h"

// A close-up of her lips or her eye, to paint, pattern and put stickers on. A copy of her face with a hole in it hides
// whatever strays. The tick hands a snapshot to the scene, which cuts the same hole in its own copy of her.
class MakeUpPopup : public DecorPopup {
protected:
    // The tabs, and the rows that they show.
    enum Category { colours, stickers, patterns, mascara };

    struct Design {
        const char *face, *snapshot;
        const char* touchMark;  // before each touch in the trace
        Vec2 frameAt, doneAt, patternAt;
        std::array<Vec2, 4> hintPath;
        ItemTray::Layout tray;
        Rules rules;
    };

    explicit MakeUpPopup(const Design& design);

    // Before the paint: whatever lies on the face, and the mask.
    virtual void createFeature() = 0;
    virtual void createPanel() = 0;
    void Start_Vocal() override;

    virtual void announce(Category category) = 0;
    virtual void choose(Category category, int item);

    // What the child has added, from the bottom up.
    virtual std::vector<Node*> artwork() const;
    // Gives the phase the finished look.
    virtual void handOver(const std::string& snapshot) = 0;

    Category category() const { return Category(tray->shownRow()); }

    Sprite *popupFrame = nullptr, *face = nullptr;
    CutOut* maskCanvas = nullptr;

private:
    void init() final;
    void createHintHand();

    void MainPanelAction(int tab) override;
    void chooseItem(int item) override;
    void paintTo(const Touch& touch) override;
    void onFingersEnded(std::span<const Touch> touches) override;
    void TakePhotoForParent() override;

    const Design design;
    int touchCount = 0;
    Sprite *patternOverlay = nullptr, *hintHand = nullptr;
};
