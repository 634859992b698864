/*
 * Builds the whole pedicure scene before the first touch is heard. init has CreateAll make the
 * feet, tools, marks and tubs, then lays the nail paint over three pairs of feet: those on the
 * pillow and those in each tub. Most pieces are made at once and wait transparent, hidden, shrunk
 * or off screen, so that a later step has only to reveal or move them. The order of creation
 * matters, because later parts hang on earlier sprites or read their positions.
 */
#include "salon/leg_Menicure.h"

#include "shell/HintAnimation.h"

// In the feet's own space: left toenails 1 to 5 from the big toe out, then the right ones.
constexpr std::array<Vec2, 5> leftNailAt{{{306, 55}, {257, 59}, {222, 77}, {188, 91}, {159, 118}}};
constexpr std::array<Vec2, 5> rightNailAt{{{430, 75}, {475, 95}, {503, 120}, {534, 147}, {555, 181}}};
// Paint 1 to 5 lies on left toenails 5 to 1, and 6 to 10 on right toenails 1 to 5.
constexpr std::array<Vec2, 10> paintAt{{{116.27507f, 277.221375f},
                                        {147.224243f, 251.264008f},
                                        {180.170135f, 231.303375f},
                                        {215.112732f, 218.318146f},
                                        {267.027466f, 213.326324f},
                                        {392.817566f, 235.295166f},
                                        {436.748718f, 255.257477f},
                                        {466.699463f, 280.216461f},
                                        {495.651978f, 309.168915f},
                                        {515.619141f, 342.114807f}}};
// In the layer's space, unlike the toenails: createFoam hangs the bubbles on the layer, so they do
// not move with the feet. bubble[i] stands at bubbleAt[i].
constexpr std::array<Vec2, 30> bubbleAt{{
    {211.28f, 716.66f}, {274.18f, 730.64f}, {215.28f, 643.78f}, {292.15f, 650.77f}, {217.27f, 556.93f},
    {224.26f, 490.04f}, {264.20f, 451.10f}, {334.08f, 451.10f}, {310.12f, 533.96f}, {268.19f, 579.89f},
    {282.17f, 505.01f}, {275.18f, 694.70f}, {309.12f, 577.89f}, {205.29f, 590.87f}, {449.89f, 695.70f},
    {458.88f, 609.84f}, {459.87f, 514.00f}, {463.87f, 445.11f}, {531.76f, 487.04f}, {570.69f, 552.93f},
    {552.72f, 623.82f}, {520.77f, 714.67f}, {509.79f, 801.52f}, {507.80f, 546.94f}, {502.80f, 639.79f},
    {485.83f, 754.60f}, {541.74f, 665.75f}, {460.87f, 579.89f}, {456.88f, 666.75f}, {437.91f, 767.58f},
}};

void leg_Menicure::init() {
    stopAllEffects();
    hidePromotions();
    // Slot 0 stays null, so a loop over the whole array has to skip it.
    for (int i = 1; i <= 15; ++i) hints[i] = add(create<HintAnimation>(), 100);
    particles = add(create<ParticleSetup>(), 100);
    // Comes before createPanel, which hangs paint on leg, fishLeg and flowerLeg and collects their
    // bare nails. The home button is made before the panel too, as the panel is given it.
    CreateAll();
    after(1, &leg_Menicure::Start_Vocal);

    homeButton = createSprite(this, "Setting_2_11.png", {65, 959.f + 3 * I5_Height}, 100);
    hintImage = createSprite(this, "MediHint1.png", {68, 783}, 99);
    hintImage->setVisible(false);
    createPanel();

    // Squeezing the layer squeezes the background as well, so its own height scale is raised to
    // make up for it: 0.8 * 1.27 = 1.016. This needs the background that CreateAll made.
    if (isIphone5) {
        setScaleY(0.8f);
        background->setScaleY(1.27f);
    }
    // Last, so that no touch is listened for until every sprite and the panel exist.
    startListening(1);
}

void leg_Menicure::createPanel() {
    const NailPanelValues values{.hiddenY = 300.f + 3 * I5_Width,
                                 .shownY = 3.f * I5_Width,
                                 .lift = 3.f * I5_Height,
                                 .arrowsY = 960.f + 3 * I5_Height,
                                 .design = "PedicureNailPaint_{}_{}.png"};
    paintPanel = add(create<NailPanel>(values, homeButton, [this] { nailPaintDone(); }), 20);
    // The file names count nails from 1 and the arrays from 0: nailPaint[0] shows
    // PedicureNailPaint_1_1.png and nailPaint[9] shows PedicureNailPaint_1_10.png. The paint is a
    // child of its feet and moves with them.
    for (int i = 0; i < 10; ++i) {
        const std::string first = format("PedicureNailPaint_1_{}.png", i + 1);
        nailPaint[i] = createSprite(leg, first, {385, 953}, 5);
        fishNailPaint[i] = createSprite(fishLeg, first, {385, 953}, 4);
        flowerNailPaint[i] = createSprite(flowerLeg, first, {385, 953}, 4);
    }
    paintPanel->PanelAction();
    paintPanel->placeThumbnails();
    for (int i = 0; i < 10; ++i) {
        // The offset brings the table into the feet's own space. Paint 1 lands at about {156.3,
        // 117.2}, on left toenail 5 at {159, 118}; paint 6 lands at about {432.8, 75.3}, on right
        // toenail 1 at {430, 75}. Moving a toenail therefore means moving its paint here too.
        nailPaint[i]->setPosition(paintAt[i] + Vec2{40, -160});
        fishNailPaint[i]->setPosition(nailPaint[i]->position());
        flowerNailPaint[i]->setPosition(nailPaint[i]->position());
        for (Sprite* paint : {nailPaint[i], fishNailPaint[i], flowerNailPaint[i]}) paint->setVisible(false);
    }
    // Thirty nails, five for each foot of the three pairs. They are all handed over with the first
    // set of paint, and the other two sets bring none.
    std::vector<Sprite*> bare;
    for (const auto* nails : {&leftNail, &rightNail, &fishLeftNail, &fishRightNail, &flowerLeftNail, &flowerRightNail})
        bare.insert(bare.end(), nails->begin(), nails->end());
    paintPanel->paints(nailPaint, bare);
    paintPanel->paints(fishNailPaint, {});
    paintPanel->paints(flowerNailPaint, {});
}

void leg_Menicure::CreateAll() {
    busyBg2 = createSprite(this, "Medi_bg.png", screenCentre);
    busyBg3 = createSprite(this, "Medi_bg.png", screenCentre);
    background = add(create<Sprite>("Medi_bg.png"));
    background->setPosition(screenCentre);
    background->setScale(DesignScale());

    pillow = createSprite(this, "medi_pilow.png", {389, 484}, 1);
    createTray();
    createFeet();
    createTools();
    createMarks();

    dropHome = {{{251, 699}, {258, 449}, {491, 744}, {499, 492}}};
    for (int i = 0; i < 4; ++i) {
        waterDrop[i] = createSprite(this, "medi_legwater.png", dropHome[i], 6);
        waterDrop[i]->setOpacity(opacity::gone);
    }
    showerParticle = AddParticle(this, "change_shower_new.plist", offScreen, 49, {.stopped = true});
    // The negative width mirrors the spray from left to right.
    showerParticle->setScale({-POSX(), POSY()});
    touchProbe = createSprite(this, "mediBubble.png", offScreen, -100);
    touchProbe->setScale({0.5f * POSX(), 0.5f * POSY()});
    createTubs();
}

void leg_Menicure::createTray() {
    // Tray and arrows hang on one height, the arrows 160 above the tray's centre. With I5_Height
    // at 0 the tray is centred at -6, partly below the screen, and the arrows at 154.
    const float low = 74.f - 2 * I5_Height;
    toolTray = createSprite(this, "medi_panel.png", {389, low - 80}, 3);
    trayNext = createSprite(this, "Medi_next.png", {728, low + 80}, 3);
    // One image serves both arrows, and this one is mirrored.
    trayNext->setFlippedX(true);
    trayPrev = createSprite(this, "Medi_next.png", {44, low + 80}, 3);
    trayPrev->setOpacity(opacity::dimmed);
}

void leg_Menicure::createFeet() {
    leg = createSprite(this, "medi_leg.png", legHome, 5);
    for (int i = 0; i < 5; ++i) {
        // Nails are children of the feet, so moving leg carries them along.
        leftNail[i] = createSprite(leg, getFormatedString("Medi_leftLeg%d.png", i + 1), leftNailAt[i], 4);
        rightNail[i] = createSprite(leg, getFormatedString("medi_rigthLeg%d.png", i + 1), rightNailAt[i], 4);
    }
    const std::array<Vec2, 3> outerAt{
        {{592.65686f, 405.175476f}, {535.750366f, 352.26239f}, {615.619141f, 439.11972f}}};
    // These parts belong to the layer and stay where they are when leg moves. Slot 0 is unused.
    for (int k = 1; k <= 3; ++k)
        nailOuter[k] = createSprite(this, getFormatedString("medi_NailOuterPart%d.png", k), outerAt[k - 1], 5);
}

// Where each icon and each carried copy waits, then the tools themselves.
void leg_Menicure::createTools() {
    const float lift = 2.f * I5_Height, drop = 3.f * I5_Height;
    // Indexed by Tool, so the rows must keep the order of the enum, with an empty one for none.
    // With I5_Height at 0, soap waits at {176, 78 + 90} = {176, 168}.
    trayHome = {{{},
                 {176, 78 - lift + 90},
                 {330, 176 - lift + 70},
                 {483, 135 - lift + 90},
                 {631, 107 - lift + 90},
                 {389 * POSX() + 135, 74 - lift + 90},
                 {796, 949 - lift + 100},
                 {787, 897 - lift + 90},
                 {389, 74 - lift + 110},
                 {389 * POSX() - 170, 125 - lift + 110}}};
    // Same indexing. The two tubs' rows are empty because their icons are dragged themselves and
    // have no copy.
    dragHome = {{{},
                 {175, 98 - lift + 90},
                 {460, -285 - drop},
                 {469, 125 - drop},
                 {620, 151 - drop + 130},
                 {389, 74 - drop},
                 {},
                 {},
                 {389, 74 - drop}}};
    pimpleDummy = add(create<Sprite>("pimplyeDumy.png"), 100);
    pimpleDummy->setVisible(false);

    createWorkTools();
    createLaterTools();
}

// The tools of the first steps, each with the copy that the finger carries.
void leg_Menicure::createWorkTools() {
    // Relies on soap to deadSkinTool being consecutive values, 1 to 5; the value also picks the
    // image.
    for (int k = soap; k <= deadSkinTool; ++k) {
        trayTool[k] = createSprite(this, getFormatedString("medi_paneltool%d.png", k), trayHome[k], 5);
        const auto [file, z] = k == shower   ? std::pair{std::string("Leg_ToolUse2.png"), 50}
                               : k == cutter ? std::pair{std::string("Medi_CutterAnim1.png"), 50}
                                             : std::pair{getFormatedString("medi_movetool%d.png", k), 100};
        dragTool[k] = createSprite(this, file, dragHome[k], z);
        dragTool[k]->setVisible(false);
        // The lit icon tells which step is due, so soap alone starts lit.
        if (k > soap) trayTool[k]->setOpacity(opacity::dimmed);
    }
    trayTool[deadSkinTool]->setScale(scale::hidden);
    // The soap's copy is shown from the start, pulsing just above its icon. This and the remover's
    // setVisible below must follow the loop, which hides every copy.
    ScaleInOutEffect(dragTool[soap]);
    dragTool[soap]->setVisible(true);
    trayTool[shower]->setRotation(60);
    dragTool[cutter]->setRotation(20);
    dragTool[remover]->setVisible(true);
    dragTool[remover]->setOpacity(opacity::dimmed);
}

// The tubs, the towel and the nail paint wait hidden or dimmed until their steps come.
void leg_Menicure::createLaterTools() {
    for (int k : {fishSpa, flowerBath, towel})
        trayTool[k] = createSprite(this, getFormatedString("medi_paneltool%d.png", k), trayHome[k], 5);
    dragTool[towel] = createSprite(this, "medi_movetool8.png", trayHome[towel], 50);
    dragTool[towel]->setVisible(false);
    // dragTool ends at towel, index 8, so nailPaintTool, 9, must never be used to index it.
    trayTool[nailPaintTool] = createSprite(this, "pedicureTool8.png", trayHome[nailPaintTool], 50);
    // Hidden by opacity, not by scale like the towel and the nail paint, so these two can already
    // pulse while unseen.
    trayTool[fishSpa]->setOpacity(opacity::gone);
    trayTool[flowerBath]->setOpacity(opacity::gone);
    trayTool[towel]->setScale(scale::hidden);
    trayTool[nailPaintTool]->setOpacity(opacity::dimmed);
    trayTool[nailPaintTool]->setScale(scale::hidden);
    ScaleInOutEffect(trayTool[fishSpa]);
    ScaleInOutEffect(trayTool[flowerBath]);
}

// What the tools take away: old paint, dirt, dry skin, and the foam that the soap will bring.
void leg_Menicure::createMarks() {
    const std::array<Vec2, 4> injuryAt{{{367, 318}, {489, 341}, {285, 338}, {563, 383}}};
    for (int i = 0; i < 4; ++i)
        injury[i] = createSprite(this, getFormatedString("medi_injury%d.png", i + 1), injuryAt[i], 6);
    injury[3]->setRotation(-20);
    injury[3]->setScaleY(0.8f * POSY());

    dirt = createSprite(this, "medi_Dirt-new.png", {392, 583}, 6);
    const std::array<Vec2, 6> whiteDirtAt{{{222, 676}, {301, 598}, {249, 398}, {218, 408}, {311, 352}, {522, 728}}};
    // Counted from 1, unlike injury: whiteDirt[4] takes the fourth place, {218, 408}.
    for (int j = 1; j <= 6; ++j) whiteDirt[j] = createSprite(this, "medi_whiteDirt.png", whiteDirtAt[j - 1], 6);
    whiteDirt[4]->setScaleX(0.5f * POSX());
    whiteDirt[5]->setScaleX(0.5f * POSX());
    // Foam lies at 7, above the marks at 6 and the feet at 5.
    bubble = createFoam(bubbleAt, 7);
}

// The fish each swim their own way and back, for ever.
static Action swim(Vec2 home) {
    // Drawn once for each fish, which then repeats the same trip: 200 to 300 to the left, 2 to 4
    // seconds each way. With POSX() at 1, the fish at x = 529 turns somewhere between 229 and 329.
    const Vec2 away = home - Vec2{float(200 + random32() % 101) * POSX(), 0};
    const float there = 2 + 2 * randomFloat(0, 1), back = 2 + 2 * randomFloat(0, 1);
    // The negative width turns the fish round for the way back, and the last scaling turns it
    // forward again. Both moves go to fixed points, so a fish has to start at its home.
    return repeat(endless, sequence(moveTo(there, away), scaleTo(0.1f, Vec2{-POSX(), POSY()}), moveTo(back, home),
                                    scaleTo(0.1f, DesignScale())));
}

void leg_Menicure::createTubs() {
    fishTub = add(create<Layer>(), 50);
    // Far off to the right. Everything in the tub is placed in the tub's own space, so moving the
    // layer brings it all in together.
    fishTub->setX(3000);
    fishTubImage = createSprite(fishTub, "Medi_Tub1.png", {398, 514}, 1);
    const std::array<Vec2, 3> flowerAt{{{113, 627}, {114, 487}, {164, 355}}};
    for (int i = 1; i <= 3; ++i) fishFlower[i] = createSprite(fishTub, "medi_flower1.png", flowerAt[i - 1], 2);
    fishHome = {{{}, {529, 709}, {651, 585}, {470, 455}, {563, 297}}};
    for (int i = 1; i <= 4; ++i) {
        fish[i] = createSprite(fishTub, "medi_fish.png", fishHome[i], 5);
        fish[i]->run(swim(fishHome[i]));
    }
    // legAway is 1000 above legHome, where the feet on the pillow are, so these feet wait above
    // the tub. They lie between the tub at 1 and the water at 5.
    fishLeg = createSprite(fishTub, "medi_leg.png", legAway, 4);
    fishWater = createSprite(fishTub, "Fish_Water1.png", {400, 511}, 5);
    // 18 pictures at 0.1 s each make a loop of 1.8 s.
    fishWater->run(forever(frames(0.1f, numbered("Fish_Water%d.png", 1, 18))));

    // The clock's 80 keeps it in front of both tubs, which are at 50.
    createClock();

    flowerTub = add(create<Layer>(), 50);
    flowerTub->setX(3000);
    flowerTubImage = createSprite(flowerTub, "Medi_Tub2.png", {400, 397}, 1);
    flowerTubFlower = createSprite(flowerTub, "medi_flower2.png", {399, 395}, 2);
    flowerLeg = createSprite(flowerTub, "medi_leg.png", legAway, 4);
    flowerWater = createSprite(flowerTub, "Flower_Water1.png", {392, 417}, 5);
    flowerWater->run(forever(frames(0.1f, numbered("Flower_Water%d.png", 1, 18))));

    // The bare toenails of the feet in the tubs ride on those feet, under their paint.
    for (int i = 0; i < 5; ++i) {
        const std::string left = getFormatedString("Medi_leftLeg%d.png", i + 1);
        const std::string right = getFormatedString("medi_rigthLeg%d.png", i + 1);
        // Positions are read from the nails that createFeet placed, so it has to run first. They
        // fit here unchanged because all three pairs of feet use medi_leg.png.
        fishLeftNail[i] = createSprite(fishLeg, left, leftNail[i]->position(), 3);
        fishRightNail[i] = createSprite(fishLeg, right, rightNail[i]->position(), 3);
        flowerLeftNail[i] = createSprite(flowerLeg, left, leftNail[i]->position(), 3);
        flowerRightNail[i] = createSprite(flowerLeg, right, rightNail[i]->position(), 3);
    }
}
