// What stands on the older map, and where it can be touched.
#include "menus/older/LevelScreen.h"

namespace {

// Level n is at index n - 1, which also numbers its picture and its entry in signs.
constexpr Vec2 signPlaces[] = {{403, 91},   {495, 170},  {398, 252},  {315, 289},  {173, 383},
                               {322, 446},  {367, 596},  {209, 663},  {202, 795},  {431, 902},
                               {426, 1041}, {301, 1113}, {393, 1193}, {282, 1289}, {152, 1368},
                               {430, 1534}, {263, 1629}, {128, 1730}, {328, 1865}, {506, 1963}};

struct House {
    Vec2 place;
    bool givesHearts = true;
};

// In the order of the house pictures. Other code refers to houses by index, so moving an entry
// changes which house is meant.
constexpr House village[] = {{{571, -5}},          {{218, 159}},         {{587, 283}},        {{569, 631}},
                             {{392, 685}},         {{243, 909}, false},  {{121, 812}, false}, {{539, 1114}},
                             {{702, 1143}, false}, {{700, 1798}, false}, {{319, 1965}},       {{435, 1678}}};

// Each has its own board in the dress-up hub.
constexpr std::array dressUpHouses{3, 11};

constexpr Vec2 treePlaces[] = {{42, 220},   {763, 348},  {121, 655},  {565, 884},  {577, 1314}, {57, 1288},
                               {268, 1419}, {580, 1596}, {709, 1682}, {282, 1752}, {76, 2015}};

struct Voyage {
    Vec2 from, to;
    float wait, seconds;
};

// The second boat waits out the first one's 10 s and then takes the same route in 20. All three
// are done after 30 s, just before runBoats comes round again at 31.
constexpr Voyage voyages[] = {
    {{966, 1699}, {-176, 1061}, 0, 10}, {{966, 1699}, {-176, 1061}, 10, 20}, {{-196, 1028}, {959, 1668}, 0, 30}};

// The foot is the anchor, as a share of the picture's size, so the place is where that point of it
// stands.
Sprite* stand(Node* map, std::string_view picture, Vec2 place, Vec2 foot, int z) {
    Sprite* sprite = createSprite(map, picture, place, z);
    sprite->setAnchor(foot);
    return sprite;
}

Action sway() {
    std::vector<Action> steps;
    // Each loop ends at full scale, so it repeats without a jump. The times are drawn once for
    // each tree, which keeps the trees out of step.
    for (Vec2 scale : {Vec2{1, 0.98f}, {1, 1}, {0.98f, 1}, {1, 1}})
        steps.push_back(scaleTo(randomFloat(0.6f, 1.2f), scale));
    return forever(sequence(std::move(steps)));
}

}  // namespace

void LevelScreen::createVillage() {
    createBackground(mapLayer, "LS_bg1.png");
    // Anchored at its bottom edge and placed at the top of the screen, so it continues the map
    // upwards.
    stand(mapLayer, "LS_bg2.png", {screenCentre.x, designSize.y}, {0.5f, 0}, 0);
    for (size_t i = 0; i < boats.size(); ++i)
        boats[i] = createSprite(mapLayer, format("LS_boat_{}.png", i + 1), voyages[i].from, 1);
    createSprite(mapLayer, "LS_bridge.png", {278, 1294}, 2);

    // From the far end, so that nearer things cover farther ones.
    for (size_t i = houses.size(); i-- > 0;) {
        houses[i] = stand(mapLayer, format("LS_House_{}.png", i + 1), village[i].place, {0.5f, 0.2f}, 1);
        // There are eleven trees for twelve houses, so the last house, which is built first, gets
        // none.
        if (i < std::size(treePlaces)) stand(mapLayer, "LS_tree12.png", treePlaces[i], {0.75f, 0.1f}, 1)->run(sway());
    }
    houses.back()->setScale(0.93f);
    houses.back()->setZ(2);
    for (size_t i = 0; i < signs.size(); ++i)
        signs[i] = stand(mapLayer, format("LS_LevelNo_{}.png", i + 1), signPlaces[i], {0.5f, 0.1f}, 5);

    every(3, &LevelScreen::setClouds);
    // The first trip is started directly, so the boats don't wait for the timer's first 31 s.
    after(3, [this] {
        runBoats();
        every(31, &LevelScreen::runBoats);
    });
}

void LevelScreen::runBoats() {
    // Each boat is put back at its start first, so it jumps there unseen by a return trip.
    for (size_t i = 0; i < boats.size(); ++i)
        boats[i]->run(
            sequence(place(voyages[i].from), wait(voyages[i].wait), moveTo(voyages[i].seconds, voyages[i].to)));
}

// The second is mostly too high to be seen.
void LevelScreen::setClouds() {
    const int lane = randomInt(1, 9);
    // Lane 1 gives heights 200 and 2000, both on the map; lane 2 already gives 400 and 4400.
    for (int y : {200 * lane, 200 * lane * (9 + lane)}) {
        Sprite* cloud = createSprite(mapLayer, "LS_cloud.png", {mapLayer->width() + 100, y}, 10);
        cloud->setScale(randomFloat(0.4f, 1));
        // A crossing takes up to 23.5 s and a new pair comes every 3 s, so many are under way at
        // once. Each removes itself at the end, or they would pile up.
        cloud->run(sequence(moveTo(randomFloat(22.1f, 23.5f), {-100, y + 100}), removeSelf()));
    }
}

Sprite* LevelScreen::heartHouseAt(Vec2 onMap) const {
    // The timer set by giveHearts ends the loop at once, and the answer is null. Otherwise the
    // first house in array order wins where areas overlap.
    for (size_t i = 0; i < houses.size() && !isPending("hearts"); ++i)
        if (village[i].givesHearts && Rect{houses[i]->x() - 40, houses[i]->y() - 10, 180, 230}.contains(onMap))
            return houses[i];
    return nullptr;
}

bool LevelScreen::pressDressUpHouse(Vec2 onMap) const {
    // The view goes by the place in dressUpHouses, not by the house number: house index 3 gives 1
    // and index 11 gives 2.
    for (int view = 1; const int index : dressUpHouses) {
        const Sprite* house = houses[index];
        // Narrower than the picture by 10 on each side and without its upper part: a house 160
        // high can be touched over 100, from 10 below its place.
        const Rect front{house->x() - house->width() / 2 + 10, house->y() - 10, house->width() - 20,
                         house->height() / 1.6f};
        if (front.contains(onMap)) {
            whichPaintView = view;
            return true;
        }
        ++view;
    }
    return false;
}

int LevelScreen::signAt(Vec2 onMap) const {
    // Goes from the highest level down, so where two signs overlap the later one is chosen. Levels
    // start at 1, which leaves 0 free to mean none.
    for (int level = int(signs.size()); level > 0; --level)
        if (signs[level - 1]->contains(onMap)) return level;
    return 0;
}
