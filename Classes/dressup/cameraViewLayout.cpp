/*
 * Builds the booth and starts its clocks. init creates the scenery, the couple, the panels, the
 * showers, the photo popup and the caption, then squeezes the whole layer for the iPhone 5 layout,
 * and last lets touches and updates in. The starting state has to agree with the fields that
 * cameraView.cpp switches: the orchard is showing, the themes are off, the panels are unfolded and
 * the popup has scale 0.
 */
#include "dressup/Wardrobe.h"
#include "dressup/cameraView.h"

enum { coupleZ = 1, homeZ = 4, panelZ = 5, captionZ = 6 };

constexpr Vec2 topEdge{screenCentre.x, designSize.y}, bottomEdge{screenCentre.x, 0};

// The layer's vertical scale. createCouple uses the same factor for the girl's width, so the two
// must change together.
static float squeeze() { return isIphone5 ? 0.85f : 1; }

void cameraView::init() {
    WhichLevel = 6;
    hidePromotions();
    holdInputFor(7, entering);  // the end of the transition opens it sooner

    createScenery();
    createCouple();
    createPanels();
    createShowers();
    createPreview();
    createCaption();
    // The iPhone 5 place lies above the design height, because the squeeze draws it down again.
    backButton = createSprite(this, "Setting_2_11.png", {80, designSize.y + (isIphone5 ? 40 : -60)}, homeZ);
    setScaleY(squeeze());

    after(0.5f, [] { playEffect("take a good picture.mp3"); });
    after(1, &cameraView::ShowFirstLabel);
    after(1, &cameraView::EnabledKeyBack);
    // voiceBusy starts out true, so until this moment a thumbnail gets no praise that would talk
    // over the opening voice.
    after(3, &cameraView::funSoundON);
    listen(Sense::touch);
    // Comes after createCouple, because update uses girlSkeleton without a check.
    setUpdating(true);
    InitMaintain();
}

void cameraView::createScenery() {
    background = createBackground(this, "camera_bg1.png");

    for (Vec2 place : {Vec2{744, 579}, Vec2{841, 625}, Vec2{933, 720}, Vec2{737, 693}}) {
        glitters.push_back(createSprite(this, "camera_gliter_1.png", place));
        glitters.back()->run(forever(sequence(rotateTo(2, 10), rotateTo(2, 0))));
    }

    for (const std::string& picture : numbered("camera_bg3_Stars%d.png", 1, 5)) {
        Sprite* star = stars.emplace_back(createSprite(this, picture, screenCentre));
        // The waits are drawn once per star, which then repeats its own cycle of 5 to 6 seconds,
        // so the stars drift out of step.
        star->run(forever(sequence(wait(randomFloat(1, 1.5f)), fadeIn(2), wait(randomFloat(1, 1.5f)), fadeOut(1))));
        // Hidden by visibility and not by opacity, which the fades keep changing. chooseBackdrop
        // shows them for the night.
        star->setVisible(false);
    }
    stars.back()->setPosition({584, 812});  // the shooting star
}

void cameraView::createCouple() {
    // She stands in a holder that is never seen, and its size places her.
    Sprite* girlHandle = createSprite(this, "NailView_panel1111.png", {289, 468}, coupleZ);
    // Only the holder's opacity goes to 0. She hangs beneath it and still has to be seen, so it
    // must not be made invisible.
    girlHandle->setOpacity(0);
    Layer* girlLayer = girlHandle->add(create<Layer>());
    girlLayer->setPosition({-70, -100});
    girlLayer->setScale(0.8f);

    // The pictures are baked taller to undo the squeeze. Her rig serves other screens too, so she is narrowed instead.
    girlSkeleton = herWardrobe().createFigure(girlLayer, {370, 60}, 0, Wardrobe::Hair::usual);
    girlSkeleton->HideSlot("HairBack_1");
    // The minus sign mirrors her. With a squeeze of 0.85 her width scale is 1.1475, and the layer
    // brings her height scale of 1.35 down to the same 1.1475, so her proportions hold.
    girlSkeleton->setScale({-1.35f * squeeze(), 1.35f});
    girlSkeleton->setAnimation(track, "Idle_EB", true);
    createSprite(girlSkeleton, "DropShadow.png", {10, 35}, -1)->setScale(1.3f);

    // He is a still picture, standing on his own shadow.
    Sprite* boySprite = createSprite(this, "camera_boy.png", {257, 496}, coupleZ);
    createSprite(boySprite, "DropShadow.png", {boySprite->width() / 2, 10});
}

// It folds into the screen's right edge.
static Layer* createFoldingPanel(Node* parent, std::string_view picture, Vec2 position) {
    Layer* panel = parent->add(create<Layer>(), panelZ);
    // btnTapAction scales only x, and scaling works about the anchor. With the anchor in the
    // middle the panel would shut towards its centre.
    panel->setAnchor({1, 0.5f});
    createSprite(panel, picture, position);
    return panel;
}

void cameraView::createPanels() {
    galleryPanel = createFoldingPanel(this, "camera_gallerypanel.png", {443, 455});
    // One x for each Backdrop, in the order of the enum. Another backdrop needs another x here.
    for (int i = 0; float x : {337.f, 432.f, 531.f}) {
        galleryThumbs[i] = createSprite(galleryPanel, format("camera_galleryThumb{}.png", i + 1), {x, 453});
        ++i;
    }

    particlePanel = createFoldingPanel(this, "camera_particlepanel.png", {377, 320});
    for (int i = 0; float x : {126.f, 215.f, 305.f, 397.f, 486.f, 576.f}) {
        themes[i].thumb = createSprite(particlePanel, format("camera_particleThumb{}.png", i + 1), {x, 321});
        ++i;
    }

    // The buttons belong to the booth and not to the panels, so they keep their size and can
    // unfold the panels again.
    galleryButton = createSprite(this, "camera_gallerybutton.png", {697, 453}, panelZ);
    particleButton = createSprite(this, "camera_particlebutton.png", {697, 319}, panelZ);
    cameraButton = createSprite(this, "camera_camerabutton.png", {697, 186}, panelZ);
}

void cameraView::createShowers() {
    const auto addEmitter = [this](Theme& theme, const std::string& file, Vec2 edge) {
        // Created stopped, to match a theme whose isOn begins as false. The first tap on its
        // thumbnail starts it.
        theme.emitters.push_back(AddParticle(this, file, edge, panelZ, {.stopped = true}));
    };
    for (const std::string& file : numbered("camera_particle6_%d.plist", 1, 4))
        addEmitter(themes.back(), file, topEdge);

    // Five edges for the first five themes, so index 0 gets camera_particle1.plist at the bottom.
    // The sixth theme has its own set of files, added above.
    constexpr std::array edges{bottomEdge, topEdge, bottomEdge, bottomEdge, topEdge};
    for (size_t i = 0; i < edges.size(); ++i) addEmitter(themes[i], format("camera_particle{}.plist", i + 1), edges[i]);

    treeParticle = AddParticle(this, "Photo_Prtcl_Tree.plist", topEdge, panelZ);
}

void cameraView::createPreview() {
    photoPopup = add(create<Layer>(), panelZ);
    // Scale 0 keeps it closed until take_Photo, and lets touches through to the booth.
    photoPopup->setScale(0);

    createSprite(photoPopup, "PopUp_Bg.png", screenCentre);
    photoPreview = createSprite(photoPopup, "", {387, 512});
    photoPreview->setScale({0.86f, 0.91f});
    createSprite(photoPopup, "cameraView_frame.png", screenCentre);
    photoCloseButton = createSprite(photoPopup, "stng_Close.png", {680, 915});
    // Outside every screen, so the booth's photos go to no gallery.
    photoSaveButton = createSprite(photoPopup, "SettingDownload_Btn.png", offScreen);
}

void cameraView::createCaption() {
    // Waits at the same depth of -190 to which popUp drops it.
    captionBoard = createSprite(this, "Story_StoryBoard.png", {screenCentre.x, -190}, captionZ);

    const TextStyle style{.font = "Cambria", .size = 40, .box = {500, 200}};
    captionLabel = captionBoard->add(create<Label>("Sam: Wow Eva, You're so gorgeous.", style));
    captionLabel->setPosition({400, 160});
}
