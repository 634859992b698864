/*
 * Tries the shared pieces that the game's screens are built from: bursts, sound and image actions,
 * hints, overlays, skeletons, text, scaling and touch locks. Most tests put a piece on a blank
 * scene, let the driver's play move game time on, and then look at the nodes directly or through
 * expect lines. The waits are chosen to land just before and just after a change, so altering a
 * duration in a piece means working out its waits again. Tests that change the log sink or the
 * design size put the old one back.
 */
#include "GameTest.h"

#include "shell/HintAnimation.h"
#include "shell/LoadingScreen.h"
#include "shell/SkeletonSprite.h"
#include "shell/TouchLockLayer.h"
#include "shell/TransitionRoundFade.h"

#include <set>

using Kit = GameTest;

TEST_F(Kit, ASecondBurstRequestKeepsTheFirstTimeAndTakesOverItsValues) {
    auto* bursts = blankScene()->add(create<ParticleSetup>());
    bursts->toolBurst({1, 1}, 1, 1);
    play("wait 0.5");
    // This comes while the first burst is still pending. One second after the first request there
    // must be one child, at the second request's place, and one sound.
    bursts->toolBurst({100, 200}, 1, 0.5f);
    play("wait 0.5\nexpect played \"Tool Complate Particle.mp3\" 1");
    ASSERT_EQ(bursts->children().size(), 1u);
    EXPECT_EQ(bursts->children()[0]->position(), Vec2(100, 200));

    // Waiting until the particles are gone shows that the second request does not set off a late
    // burst of its own.
    play("until not node Particles within 5\nexpect played \"Tool Complate Particle.mp3\" 1");
}

TEST_F(Kit, ASoundActionEndsWithItsStepAndAnImageChangeOutlivesIt) {
    Sprite* sprite = createSprite(blankScene(), "Common_Up.png", screenCentre);
    // The first sound loops for 0.4 s, so it is heard at 0.3 and silent at 0.5, when the next step
    // has begun its own loop.
    sprite->run(sequence(SoundAction("Tap Button.mp3", 0.4f, true),
                         together(SoundAction("Other button.mp3", 9, true), sound(""))));
    play("wait 0.3\nexpect looping \"Tap Button.mp3\"\nwait 0.2\nexpect not looping \"Tap Button.mp3\"\nexpect looping "
         "\"Other button.mp3\"");
    // The second sound's step had 9 s to run; cutting it short must silence the loop as well.
    sprite->stopAllActions();
    play("expect not looping \"Other button.mp3\"");

    // The change is due after 1 s. Its action is stopped at 0.5, yet the picture is still the old
    // one at 0.95 and the new one at 1.05.
    sprite->run(ImageChange("Common_Down.png", 1), 7);
    play("wait 0.5");
    sprite->stopActions(7);
    play("wait 0.45\nexpect shown Common_Up.png\nwait 0.1\nexpect shown Common_Down.png");
}

TEST_F(Kit, TheHintHandSlidesAgainAndAgainUntilItIsHidden) {
    auto* hint = blankScene()->add(create<HintAnimation>());
    // After the 0.2 s delay the slide takes 2 s, so 1.2 s is its middle: y is (699 + 364) / 2 =
    // 531.5, and x is 322.5 plus the 50 by which the hand is drawn to the right. At 2.3 s it is
    // between slides, and at 2.4 s it is back at its start, 305 + 50 = 355.
    hint->OneWayHintAnimation(0.2f, {305, 699}, {340, 364}, 2);
    play(R"(wait 1.2
            expect shown Common_Indication_Hand.png at 372,531
            wait 1.1
            expect not shown Common_Indication_Hand.png
            wait 0.1
            expect shown Common_Indication_Hand.png at 355,699
            wait 2.1)");
    // By now the second slide is over too, and a third would begin within the next second, so the
    // wait below would catch a hand that was not really stopped.
    hint->HideHint();
    hint->RoundBlinkHint(screenCentre, 0);
    play("wait 1\nexpect not shown Common_Indication_Hand.png\nexpect shown Indication2.png");
}

TEST_F(Kit, TheLoadingOverlayHoldsInputForFourSecondsIfItsSceneStays) {
    LanguageID = French;
    blankScene()->add(create<LoadingScreen>());
    // The two waits add up to the 4 s: at 3.9 input is still shut, and at 4.0 it is open and the
    // overlay has removed itself.
    play("wait 3.9\nexpect not input\nexpect text Loading\nwait 0.1\nexpect input\nexpect not node LoadingScreen");
}

TEST_F(Kit, TheRoundFadeCoversTheScreenAtItsMiddleAndNotAtItsEnds) {
    // A green picture of the whole screen's size, so that a pixel which is not green has been
    // covered by the fade.
    createSprite(blankScene(), std::make_shared<Texture>(Image(768, 1024, {0, 255, 0})), screenCentre);
    director().replaceScene(create<TransitionRoundFade>(1.5f, create<Scene>()));
    director().endFrame();
    // The middle of 1.5 s is 0.75. At 0.73 the corner is covered but the centre is not, as the
    // circle closes inwards; 0.02 later the centre is black too.
    play("expect pixel 0,0 #00FF00\nwait 0.73\nexpect not pixel 0,0 #00FF00\nexpect pixel 384,512 #00FF00\nwait "
         "0.02\nexpect pixel 384,512 #000000");
}

TEST_F(Kit, EyePicturesShiftWithoutAddingUpAndASpriteRidesItsBone) {
    auto* man = createSkeletonAnimation(blankScene(), "man_Phase_1_to_10", 1, {384, 0});
    // The same shift is given twice. The offset must be (10, -3), not (20, -6), and the fractions
    // are dropped towards zero, as -3.2 gives -3.
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(man->EyeRotation_setTexture("ball_l.png", "ball_l", {10.7f, -3.2f}));
    EXPECT_EQ(man->findSlot("ball_l")->offset, Vec2(10, -3));
    EXPECT_FALSE(man->setTexture("ball_l.png", "no such slot"));

    auto* rider = SkeletonSprite::create("Common_Up.png", man);
    rider->AttachBone("face", {0, 140});
    man->setAnimation(0, "Happy", true);
    play("wait 0.4");
    EXPECT_EQ(rider->position(), man->findBone("face")->worldPosition() + Vec2(0, 140));
    EXPECT_NEAR(rider->scale().x, 0.4f, 0.05f);
}

TEST_F(Kit, ASpriteOnABoneFollowsOnlyWhatItIsToldAndNoSkeletonOrBoneLeavesItStill) {
    auto* man = createSkeletonAnimation(blankScene(), "man_Phase_1_to_10", 1, {384, 0});
    // Without a skeleton there is no sprite at all, whereas an unknown bone still gives a sprite
    // that merely stays where it was put.
    EXPECT_EQ(SkeletonSprite::create("Common_Up.png", nullptr), nullptr);
    EXPECT_EQ(man->children().size(), 0u);

    auto* lost = SkeletonSprite::create("Common_Up.png", man);
    lost->setPosition({5, 6});
    lost->AttachBone("no such bone", {1, 2});
    auto* still = SkeletonSprite::create("Common_Up.png", {0, 0, 10, 10}, man);
    still->AttachBone("face");
    still->SetOffsetRotation(10);
    still->SetOffsetScaleX(1);
    // Only the position is let go; rotation and scale go on following the bone, as the checks
    // below show.
    still->CanUpdatePosition(false);
    still->setPosition({7, 8});
    man->setAnimation(0, "Happy", true);
    play("wait 0.4");

    EXPECT_EQ(lost->position(), Vec2(5, 6));
    EXPECT_EQ(lost->GetBone(), nullptr);
    const Skeleton::Bone* face = man->findBone("face");
    EXPECT_EQ(still->position(), Vec2(7, 8));
    // The bone's angle is subtracted, since the sprite turns the opposite way to the bone, and the
    // offset is added to that.
    EXPECT_FLOAT_EQ(still->rotation(), 10 - face->pose.rotation);
    // The axes are crossed: the bone's x scale, with the X offset, sets the sprite's y scale, and
    // the bone's y scale sets its x.
    EXPECT_FLOAT_EQ(still->scale().y, face->worldScale.x + 1);
    EXPECT_FLOAT_EQ(still->scale().x, face->worldScale.y);
}

TEST_F(Kit, AnimationCallsReachAMirroredChildAndKeepTheirOwnCopyOfTheName) {
    auto* man = createSkeletonAnimation(blankScene(), "man_Phase_1_to_10", 1, {});
    auto* shadow = createSkeletonAnimation(man, "man_Phase_1_to_10", 1, {}, -1);
    shadow->setTag(MirroredChildTag);
    shadow->setDropShadow(true);

    std::string name = "Idle";
    man->run(SetAnimation(man, name, true));
    // The action has been started but the string changes before time moves on. An action that held
    // a reference would look for "Gone".
    name = "Gone";
    play("wait 0.1");
    EXPECT_EQ(shadow->currentAnimation(1), "Idle");
    EXPECT_EQ(shadow->findSlot("ball_l")->color.a, 0.2f);
}

// Words wrap at the box's width, each line centred in it, and the text hangs from the box's top.
TEST_F(Kit, WordsWrapInTheirBoxCentredFromItsTop) {
    const Image text = glyphs().render("Time is Up! Time is Up!", {.box = {200, 300}, .align = Align::centre});
    ASSERT_EQ(text.width, 200);
    ASSERT_EQ(text.height, 300);

    // The bounds start inside out, so the first inked pixel sets all four. A blank picture leaves
    // top at 300 and fails the first check.
    int top = text.height, bottom = -1, left = text.width, right = -1;
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) {
            if (text.at(x, y).a == 0) continue;
            top = std::min(top, y), bottom = std::max(bottom, y);
            left = std::min(left, x), right = std::max(right, x);
        }
    }
    EXPECT_LT(top, 16);
    EXPECT_GT(bottom - top, 50);  // two lines
    EXPECT_LT(bottom, 120);
    EXPECT_GT(left, 10);
    // The right-hand margin is text.width - 1 - right; centred lines leave about as much on both
    // sides.
    EXPECT_NEAR(left, text.width - 1 - right, 3);
}

// Factories scale a node by the window's shape and put it exactly where they are told.
TEST_F(Kit, TheDesignScaleFollowsTheWindowsShapeAndNeverMovesANode) {
    const Vec2 design = director().winSize();
    const struct {
        // A window on its side counts like an upright one. The square one gets 1000 / 1024, about
        // 0.98, the smaller of its ratios to 1024 and 768, so that the design still fits.
        Vec2 window, scale;
    } windows[] = {{{768, 1024}, {1, 1}},
                   {{1024, 768}, {1, 1}},
                   {{1000, 1000}, {1000 / 1024.f, 1000 / 1024.f}},
                   {{1536, 2048}, {2, 2}}};
    Scene* scene = blankScene();
    for (const auto& [window, scale] : windows) {
        director().setDesignSize(window);
        EXPECT_EQ(DesignScale(), scale) << window.x << " x " << window.y;
        Sprite* sprite = createSprite(scene, "Common_Close.png", {100, 200});
        EXPECT_EQ(sprite->position(), Vec2(100, 200));
        EXPECT_EQ(sprite->scale(), scale);
    }
    // The checks in the loop are EXPECTs, which do not leave the test, so a mismatch still reaches
    // this line.
    director().setDesignSize(design);
}

// On its parent's space the node's turned box counts; deeper down, its plain size about its place.
TEST_F(Kit, AnObjectIntersectsByItsTurnedBoxOnlyWhenItsParentIsTheSpace) {
    Scene* scene = blankScene();
    Node* holder = scene->add(create<Node>());
    for (Node* parent : {static_cast<Node*>(scene), holder}) {
        Node* bar = parent->add(create<Node>());
        bar->setSize({100, 20});
        bar->setAnchor({0.5f, 0.5f});
        bar->setPosition({300, 300});
        bar->setRotation(90);
        // Turned and tripled, the bar covers x 270 to 330 and y 150 to 450, so it holds (300, 340)
        // but not (340, 300). Its plain size covers x 250 to 350 and y 290 to 310, which swaps the
        // two answers. (360, 300) lies outside both, and would be inside if the plain size were
        // scaled.
        bar->setScale(3);

        const bool isOwnSpace = parent == scene;
        EXPECT_EQ(isObjectIntersect({300, 340}, bar, scene), isOwnSpace);
        EXPECT_EQ(isObjectIntersect({340, 300}, bar, scene), !isOwnSpace);
        EXPECT_EQ(isObjectIntersect({360, 300}, bar, scene), false);
    }
}

// Slots are found by a piece of their name, letter case and all, and each one hidden or shown is traced by its number.
TEST_F(Kit, SlotsHideAndShowByAPieceOfTheirName) {
    auto* man = createSkeletonAnimation(blankScene(), "man_Phase_1_to_10", 1, {});
    // Noted beforehand because the right shoe need not start opaque; it only has to stay as it
    // was.
    const float otherShoe = man->findSlot("shoe/r_1_1")->color.a;
    std::vector<std::string> lines;
    const LogSink usual = setLogSink([&](Severity, const std::string& line) {
        if (line.starts_with("Hidden") || line.starts_with("show")) lines.push_back(line);
    });
    // The capital matches no slot, so this call adds no line to the trace.
    man->HideSlotSubStr("Shoe/");
    man->HideSlotSubStr("shoe/l");
    // The longer piece matches just one of the four slots hidden above, so 5 comes back and 6 to 8
    // stay hidden.
    man->ShowSlotSubStr("shoe/l_1");
    setLogSink(usual);

    EXPECT_EQ(lines, (std::vector<std::string>{"Hidden 5", "Hidden 6", "Hidden 7", "Hidden 8", "show 5"}));
    EXPECT_EQ(man->findSlot("L shoes")->color.a, 1);
    EXPECT_EQ(man->findSlot("shoe/l_1_1")->color.a, 1);
    EXPECT_EQ(man->findSlot("shoe/l_2_2")->color.a, 0);
    EXPECT_EQ(man->findSlot("shoe/r_1_1")->color.a, otherShoe);
}

// An animation is found by its whole name, letter case and all; a tap animation by "tap" anywhere, in any case.
TEST_F(Kit, AnimationsAreFoundByTheirWholeNameAndTapsByAnyCase) {
    const auto rig = [](std::initializer_list<const char*> names) {
        auto data = std::make_shared<SkeletonData>();
        // Each duration is the animation's place counted from 1, so the length tells which one was
        // found: "Idle" must give 2, where a match on the beginning alone would give the 1 of
        // "Idle_EB".
        for (const char* name : names) data->animations.push_back({name, float(data->animations.size() + 1), {}});
        return create<SkeletonAnimation>(std::shared_ptr<const SkeletonData>(std::move(data)));
    };
    SkeletonAnimation* figure = rig({"Idle_EB", "Idle", "Tap1", "happy_TAP"});
    EXPECT_EQ(figure->GetAnimationDuration("Idle"), 2);
    EXPECT_EQ(figure->GetAnimationDuration("idle"), 0);

    const std::vector<std::string> taps{"Tap1", "happy_TAP"};
    std::set<std::string> picked;
    // If the draws are even, forty of them miss one of the two names with a chance of 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        const std::string tap = figure->GetRandomTapAnimation();
        picked.insert(tap);
        // The number counts among the taps alone, not among all animations: "Tap1" is 0 here,
        // though it is third in the skeleton.
        EXPECT_EQ(taps.at(std::any_cast<int>(figure->userObject)), tap);  // the node keeps the number it drew
    }
    EXPECT_EQ(picked, std::set<std::string>(taps.begin(), taps.end()));
    EXPECT_EQ(rig({"Idle"})->GetRandomTapAnimation(), "NOTFOUND");
}

// Where a touch ends goes to the trace as the screen's own line: numbered to hundredths at dinner, in whole points by
// the car, padded to two places in the free painter.
TEST_F(Kit, TouchEndsAreTracedInEachScreensOwnForm) {
    const auto traced = [&](const std::string& script) {
        std::vector<std::string> lines;
        // setLogSink hands back the sink it replaces, which is put back before the lines that this
        // one refers to go out of scope.
        const LogSink usual = setLogSink([&](Severity, const std::string& line) {
            if (line.find("Vec2(") != std::string::npos) lines.push_back(line);
        });
        play(script);
        setLogSink(usual);
        return lines;
    };
    EXPECT_EQ(
        traced(
            "open Phase9 9\nuntil scene Phase9\nuntil not node StoryView\nuntil input\ntap 100.25,700.5\ntap 101,701"),
        (std::vector<std::string>{"[0] Vec2(POSX*100.25,POSY*700.50)", "[1] Vec2(POSX*101.00,POSY*701.00)"}));
    // Whole points are rounded, not cut: 700.6 becomes 701 and 100.4 becomes 100. The story has to
    // be gone and input open first, so that the tap reaches the screen.
    EXPECT_EQ(traced("open Phase6 6\nuntil scene Phase6\nuntil not node StoryView\nuntil input\ntap 100.4,700.6"),
              (std::vector<std::string>{"Vec2(POSX*100,POSY*701)"}));
}

// A screen's lock stays shut until the last of its holds has ended: a later, shorter hold of another piece leaves an
// earlier, longer one standing, each piece ends only its own, the next piece to hold takes over from a hit, and a hit
// while a piece holds adds nothing that outlasts it.
TEST_F(Kit, AScreensLockIsOpenOnlyWhenTheLastOfItsPiecesHoldsHasEnded) {
    struct Screen : GameLayer {
        using GameLayer::checkSpriteInterection, GameLayer::HoldTouchOff, GameLayer::isTouch, GameLayer::isTouchHold,
            GameLayer::setIsTouch;
    };
    auto* screen = blankScene()->add(create<Screen>());
    screen->HoldTouchOff(1, "slide");
    screen->HoldTouchOff(0.2f, "page");
    // setIsTouch ends the named piece's hold. "carrying" has none, so "slide" must still hold at
    // 0.5, after "page" has run out at 0.2.
    screen->setIsTouch("carrying");
    play("wait 0.5");
    EXPECT_TRUE(screen->isTouch() && screen->isTouchHold());
    play("wait 0.5");
    EXPECT_FALSE(screen->isTouch());

    screen->HoldTouchOff(9, "popup");
    // The same piece asking again replaces its own hold, so 0.2 s stands in place of 9. With
    // "slide" ended by name, nothing is left at 0.3.
    screen->HoldTouchOff(0.2f, "popup");
    screen->HoldTouchOff(5, "slide");
    screen->setIsTouch("slide");
    play("wait 0.3");
    EXPECT_FALSE(screen->isTouch());

    Sprite* button = createSprite(screen, "Common_Up.png", screenCentre);
    ASSERT_TRUE(screen->checkSpriteInterection(button, screenCentre, false));
    // A hit shuts the lock without counting as a hold, and no time is set for it to end.
    EXPECT_TRUE(screen->isTouch() && !screen->isTouchHold());
    // The hold takes the hit over, so the lock opens when its 0.2 s are up.
    screen->HoldTouchOff(0.2f, "letting go");
    play("wait 0.3");
    EXPECT_FALSE(screen->isTouch());
    // The lock belongs to the screen alone; the gate for all input is not touched by it.
    EXPECT_TRUE(input().isGateOpen());

    screen->HoldTouchOff(0.2f, "page");
    // Here the hit comes during a hold, the reverse of the order above, and must not keep the lock
    // shut once "page" ends.
    ASSERT_TRUE(screen->checkSpriteInterection(button, screenCentre, false));
    play("wait 0.3");
    EXPECT_FALSE(screen->isTouch());
}

// A screen that obeys its own lock hears nothing while any piece holds it, not even the rest of a touch that was down
// as the hold began; one piece letting go while another holds changes nothing, and touches are heard again once the
// last has let go, its time up or ended.
TEST_F(Kit, ATouchLockIsDeafUntilTheLastOfItsPiecesLetsGo) {
    struct Screen : TouchLockLayer {
        using TouchLockLayer::DisableTouch, TouchLockLayer::EnableTouch, TouchLockLayer::Touch_Method;
        Screen() { listen(Sense::touch); }
        void onTouchesBegan(const Touch&) override { ++began; }
        void onTouchesEnded(const Touch&) override { ++ended; }
        int began = 0, ended = 0;
    };
    auto* screen = blankScene()->add(create<Screen>());
    play("down 300,300");
    screen->DisableTouch("snip");
    screen->Touch_Method(0.5f, "soak");
    // The finger went down before the lock shut, so its end must go unheard: began is 1 and ended
    // stays 0.
    play("up");
    // This ends "soak" before its time, but "snip" has no time limit and still holds, so the tap
    // is not heard.
    screen->EnableTouch("soak");
    play("tap 300,300");
    EXPECT_EQ(screen->began, 1);
    EXPECT_EQ(screen->ended, 0) << "the rest of a touch that was down as the lock shut";

    screen->EnableTouch("snip");
    play("tap 300,300");
    EXPECT_EQ(screen->began, 2);
    EXPECT_EQ(screen->ended, 1);

    screen->Touch_Method(0.5f, "soak");
    screen->Touch_Method(0.2f, "cream");
    // At 0.3 s "cream" is over but "soak" runs to 0.5. The next tap, at 0.6, comes after both.
    play("wait 0.3\ntap 300,300");
    EXPECT_EQ(screen->began, 2) << "the longer hold stands when the shorter ends";
    play("wait 0.3\ntap 300,300");
    EXPECT_EQ(screen->began, 3);
}
