/*
 * Supplies her values to the shared DressUpScreen, which does the work with them. The five rails
 * follow the category order of herWardrobe(), from cap to shoes, and must stay in step with it.
 * Names are matched as text, so the space before .mp3 in some sound files belongs to the name, and
 * so does the EB in her poses where his have Eb.
 */
#include "dressup/GirlDressUp.h"

// clang-format off
constexpr std::array<Rail, Wardrobe::categoryCount> rails{{
    // items               flying                voice and its time                        flight's end, burst
    {"GD_PanelCap%d.png",    "GD_Capuse%d.png",    "Choose the Cap.mp3",              1.7f,  {357, 899}, {355, 913}, 0.3f},
    {"GD_PanelCoat%d.png",   "GD_Jacketuse%d.png", "choose the nice coat.mp3",        2.17f, {355, 771}, {361, 759}, 0.5f},
    {"GD_PanelTshirt%d.png", "GD_Shirtuse%d.png",  "CHOOSE THE TOP .mp3",             1.85f, {353, 753}, {361, 759}, 0.5f},
    {"GD_PanelPent%d.png",   "GD_Pentuse%d.png",   "choose the favourite bottom.mp3", 1.71f, {354, 570}, {352, 583}, 0.5f},
    {"GD_PanelShoes%d.png",  "GD_Shoesuse%d.png",  "Pick a nice Paw up shoes.mp3",    1.93f, {383, 398}, {379, 398}, 0.3f},
}};
// clang-format on

static Mood happiness() {
    const char* laugh = "Girl dressup_Laugh.mp3";
    // Sounds are set cue by cue: three of the six poses carry the laugh, and of the two Happy_EB
    // cues just the first does. With the four laughs added below, seven of the ten cues name a
    // sound.
    Mood mood{
        {{"Happy", laugh}, {"Happy_Down"}, {"Happy_EB", laugh}, {"Happy_Left"}, {"Happy_EB"}, {"Happy_Right", laugh}}};
    mood.cues.insert(mood.cues.end(), 4, {"Laugh", laugh});
    mood.ringsOn = true;
    return mood;
}

static Mood sadness() {
    return {{{"Sad"}, {"Sad_Down", "Girl dressup_Sad.mp3"}, {"Sad_EB"}, {"Sad_Right"}, {"Sad_Left"}, {"Sad_EB"}}};
}

// Her eight garments per category share one list of four places. Choosing a tab takes its rail
// back to the first page, and photoAwaitsGarment makes takePhoto() ignore taps while a garment is
// in flight and for 0.2 s after.
GirlDressUp::GirlDressUp()
    : DressUpScreen({
          .wardrobe = herWardrobe(),
          .rails = rails,
          .tab = "GD_button%d_0.png",
          .chosenTab = "GD_button%d_1.png",
          .chosenTabScale = 0.88f,
          .tabLock = 0.5f,
          .itemX = {{211, 335, 454, 561}},
          .itemScale = 0.98f,
          .arrowY = 315.42f,
          .railsKeepTheirPage = false,
          .photoAwaitsGarment = true,
          .idling = Mood::voiced("", {"Down", "Left", "Idle_EB", "Idle_EB", "Right"}),
          .happiness = happiness(),
          .sadness = sadness(),
          .patience = 50,
          .greeting = "IT'S TIME FOR DRESS UP.mp3",
          .farewell = "I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH .mp3",
          .compliments = {"BEAUTIFUL.mp3", "FANTASTIC .mp3", "GORGEOUS .mp3", "IMPRESSIVE.mp3", "IT'S SPARKLING .mp3",
                          "IT'S SUITS ME .mp3", "LOVELY .mp3", "MARVELOUS.mp3", "MIND BLOWING.mp3", "PERFECT .mp3"},
          .eyes = {{nullptr, "Default eye ball", "Default eye ball", "Eye_Ball_Blue.png", 0.003f}},
      }) {}
