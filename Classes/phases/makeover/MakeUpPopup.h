#pragma once

#include "shell/Kit.h"
#include "story/decor/ItemTray.h"
#include "story/decor/PaintCanvas.h"
#include "story/decor/Snapshot.h"
#include "story/decor/Stickers.h"

class MakeUpPhase;

// A close-up of her lips or her eye, to paint, pattern and put stickers on. A copy of her face with a hole in it hides
// whatever strays. The tick hands a snapshot to the scene, which cuts the same hole in its own copy of her.
class MakeUpPopup : public GameLayer {
public:
    void ViewStartEntry(Vec2 from);

protected:
    // The tabs, and the rows that they show.
    enum Category { colours, stickers, patterns, mascara };

    struct Design {
        const char *face, *snapshot, *rubSound;
        Vec2 frameAt, doneAt, patternAt;
        std::array<Vec2, 4> hintPath;
        ItemTray::Layout tray;
        Color pink, red;  // the two crayons that differ between lips and eyes
        int stickerZ;
        Rect stickerDrop, stickerLimits;
        float buttonsHeldFor;
    };

    explicit MakeUpPopup(const Design& design);

    // Before the paint: whatever lies on the face, and the mask.
    virtual void createFeature() = 0;
    virtual void createPanel() = 0;
    virtual void setMasking() = 0;
    virtual void Start_Vocal();

    virtual void announce(Category category) = 0;
    virtual void choose(Category category, int item);
    virtual void turnPage(int step) { tray->turnPage(step); }
    virtual void stickerHeld(Node&) {}
    // From the second finger to the first.
    virtual Vec2 pinchAxis(const Touch& first, const Touch& second) const = 0;

    // What the child has added, from the bottom up.
    virtual std::vector<Node*> artwork() const;
    virtual void handOver(MakeUpPhase& owner, const std::string& snapshot) = 0;

    Category category() const { return Category(tray->shownRow()); }

    Sprite *popupFrame = nullptr, *face = nullptr;
    CutOut* maskCanvas = nullptr;
    ItemTray* tray = nullptr;

private:
    void init() final;
    void createHintHand();

    void onFingersBegan(std::span<const Touch> touches) override;
    void onFingersMoved(std::span<const Touch> touches) override;
    void onFingersEnded(std::span<const Touch> touches) override;
    // False if the touch is still free to start a stroke.
    bool touchControls(Vec2 point);
    void MainPanelAction(Category chosen);
    void chooseColour(int crayon);
    void paintTo(const Touch& touch);
    void RandomAprs();

    void ViewEnd();
    void TakePhotoForParent();

    const Design design;
    Stickers placed;
    PaintCanvas* paintCanvas = nullptr;
    Sprite *patternOverlay = nullptr, *doneButton = nullptr, *hintHand = nullptr;
    Vec2 returnPoint;
    bool paintEnabled = false;
    int paintingFinger = 0;
};
