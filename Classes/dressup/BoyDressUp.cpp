/*
 * Turns the shared DressUpScreen into his dressing room by handing it a set of values: five rails
 * of pictures and voices, the moods and the layout. Control then stays in the base class, which
 * reads these values from init() until the farewell. Rails are matched with the categories of
 * hisWardrobe() by position alone, from tie to shoes, so the two lists must keep the same order.
 */
#include "dressup/BoyDressUp.h"

// clang-format off
constexpr std::array<Rail, Wardrobe::categoryCount> rails{{
    // items              flying               voice and its time                              flight's end, burst
    {"BD_PanelTie%d.png",   "BD_Tieuse%d.png",   "select  the nice bow.mp3",              1.7f,  {382, 725}, {384, 789}, 0.3f},
    {"BD_Panelcoat%d.png",  "BD_Cortuse%d.png",  "choose the perfect blesure for me.mp3", 2.17f, {382, 725}, {383, 689}, 0.5f},
    {"BD_PanelShirt%d.png", "BD_Shirtuse%d.png", "i love colorfo shirts.mp3",             1.85f, {377, 755}, {383, 689}, 0.5f},
    {"BD_PanelPent%d.png",  "BD_Pentuse%d.png",  "Select a nice bottom.mp3",              1.71f, {384, 502}, {379, 535}, 0.5f},
    {"BD_PanelShoes%d.png", "BD_Shoesuse%d.png", "select a nice pair of shoes.mp3",       1.93f, {383, 398}, {380, 406}, 0.3f},
}};
// clang-format on

static Mood happiness() {
    Mood mood = Mood::voiced("Man DressUp_Happy.mp3",
                             {"Happy", "Happy_Down", "Happy_Eb", "Happy_Left", "Happy_Eb", "Happy_Right"});
    // The count form of insert appends four equal laugh cues, which name a sound of their own.
    mood.cues.insert(mood.cues.end(), 4, {"laugh", "Man DressUp_Laugh.mp3"});
    return mood;
}

static Mood sadness() {
    const char* sigh = "Man DressUp_Sad.mp3";
    // The sigh goes with two of the six cues, Sad_Down and Sad_Right; the other four name no
    // sound.
    return {{{"Sad"}, {"Sad_Down", sigh}, {"Sad_Eb"}, {"Sad_Right", sigh}, {"Sad_Left"}, {"Sad_Eb"}}};
}

// His five garments per category fill two pages, three places and then two, so itemX has to keep
// up with garmentsEach. The eyes are given without a figure because none exists until
// createFigure() makes it.
BoyDressUp::BoyDressUp()
    : DressUpScreen({
          .wardrobe = hisWardrobe(),
          .rails = rails,
          .tab = "BD_button%d_0.png",
          .chosenTab = "BD_button%d_1.png",
          .chosenTabScale = 0.89f,
          .tabLock = 1,
          .itemX = {{223, 388, 531}, {307, 464}},
          .itemScale = 0.88f,
          .arrowY = 295.42f,
          .railsKeepTheirPage = true,
          .photoAwaitsGarment = false,
          .idling = Mood::voiced("", {"Idle_Down", "Idle_Left", "Idle_Eb", "Idle_Eb", "Idle_Right"}),
          .happiness = happiness(),
          .sadness = sadness(),
          .patience = 40,
          .greeting = "its time to dress up.mp3",
          .farewell = "i look so good i am all ready to go.mp3",
          .compliments = {"Awesome.mp3", "Good Choice.mp3", "Lovely.mp3", "Perfect.mp3", "Super Cool.mp3"},
          .eyes = {{nullptr, "L_Eye_Ball", "L_Eye_Ball", "L_Eye_Ball.png", 0.007f},
                   {nullptr, "R_Eye_Ball", "R_Eye_Ball", "R_Eye_Ball.png", 0.007f}},
      }) {}
