/*
 * Runs the close-up shared by the make-up popups: init() stacks the face, the subclass's feature,
 * the paint and the tray, and the tabs then switch what a touch or an item does. The current
 * category is not stored but read from the tray's shown row. The finished layers go into a
 * snapshot, which handOver() passes to the phase.
 */
#include "phases/makeover/MakeUpPopup.h"

#include "story/StoryPhase.h"

constexpr Rect paintBox{122, 481, 554, 370};

MakeUpPopup::MakeUpPopup(const Design& design) : DecorPopup(design.rules), design(design) {}

void MakeUpPopup::init() {
    createBackground(this, "Complete_PopupBg.png");
    popupFrame = createSprite(this, "P5_popup.png", design.frameAt);
    doneButton = createSprite(this, "CheckList_right.png", design.doneAt, 50);
    face = createSprite(this, design.face, {384, 661});
    createFeature();
    paintCanvas = add(create<PaintCanvas>(paintBox, PaintCanvas::Edge::breakStroke), 2);
    patternOverlay = createSprite(this, "", design.patternAt, 2);

    tray = add(create<ItemTray>(design.tray), 5);
    // Rows are added in the order of Category, because category() casts the shown row's index
    // straight to it.
    tray->addRow({"Paint_BrushPanel_%d.png", 10});
    tray->addRow({Stickers::pictures, Stickers::kinds});
    tray->addRow({"P5_EP_Panel_Pattern_%d.png", 10, 0.8f});
    tray->pulseItem(colours, 0);
    // Comes after the tray is made, since the overrides add their tabs to it.
    createPanel();
    createHintHand();
}

void MakeUpPopup::createHintHand() {
    const auto& path = design.hintPath;
    hintHand = createSprite(this, "Common_Indication_Hand.png", offScreen, 7);
    hintHand->setScale(0.7f);
    hintHand->setAnchor({0, 1});
    // Each round ends faded out, so the next must first restore the opacity and jump back to the
    // start of the path.
    hintHand->run(forever(sequence(fadeIn(0), place(path[0]), moveTo(0.8f, path[1]), moveTo(0.8f, path[2]),
                                   together(moveTo(1, path[3]), fadeOut(1)))));
}

// A quick child may have left the colours already.
void MakeUpPopup::Start_Vocal() { paintEnabled = category() == colours; }

void MakeUpPopup::MainPanelAction(int tab) {
    const auto chosen = Category(tab);
    // A tap on the tab already shown ends here, so its voice line is not repeated.
    if (chosen == category()) return;

    tray->highlightTab(chosen);
    tray->showRow(chosen);
    paintEnabled = chosen == colours;
    if (chosen == colours) playSound("select a nice shade.mp3");
    else announce(chosen);
}

void MakeUpPopup::choose(Category kind, int item) {
    // Crayons leave early and make no sparkle here. Below, a sticker is added to those already
    // placed, while a pattern replaces the last one.
    if (kind == colours) return chooseCrayon(item);

    playEffect(kind == stickers ? "Sparkle For Sticker.mp3" : "Sparkle For Pattern.mp3");
    if (kind == stickers) placed.place(item);
    if (kind == patterns) patternOverlay->setPicture(format("P5_LP_pattern_{}.png", item + 1));
}

void MakeUpPopup::chooseItem(int item) {
    maybePraise(5, {"wow this is my favourite.mp3", "awesome.mp3", "beautiful.mp3"});
    choose(category(), item);
}

void MakeUpPopup::paintTo(const Touch& touch) {
    // Only a touch inside the paint box dismisses the hand; one on the tray leaves it showing.
    if (paintBox.contains(touch.at)) hintHand->setVisible(false);
    DecorPopup::paintTo(touch);
}

void MakeUpPopup::onFingersEnded(std::span<const Touch> touches) {
    DecorPopup::onFingersEnded(touches);
    const Vec2 point = touches.front().at;
    trace("{}[{}] {}", design.touchMark, touchCount++, tracedPoint(point, Digits::hundredths));
}

std::vector<Node*> MakeUpPopup::artwork() const {
    std::vector<Node*> layers{paintCanvas, patternOverlay};
    layers.insert(layers.end(), placed.all().begin(), placed.all().end());
    return layers;
}

void MakeUpPopup::TakePhotoForParent() {
    trace("Go To Main View");
    const std::string snapshot = writeSnapshot(design.snapshot, artwork());
    // The snapshot is written before the owner is looked up, so a popup running alone still saves
    // its picture but hands it to nobody. With an owner, this undoes the dimming from when the
    // popup opened.
    if (StoryPhase* owner = findOwnerPhase(*this)) {
        owner->dim(false);
        handOver(snapshot);
    }
}
