#pragma once

#include "shell/Kit.h"

// What the two scenes of the ring have in common.

// It twinkles for ever, at a pace of its own.
Sprite* createRingStar(Node* parent, Vec2 position);

// Two choices in seven earn a word of praise.
constexpr int praiseChances = 7;
inline constexpr std::initializer_list<const char*> praises{"well done.mp3", "nice choice.mp3"};

// The designer and the painter. Each waits shrunk to nothing, grows over the screen below it, and keeps what the child
// did for the next time.
class DiamondWindow : public GameLayer {
public:
    // Given the path of the picture that was made, as the window starts to close.
    std::function<void(const std::string& path)> onFinished;

protected:
    static constexpr float growTime = 0.2f;
    static constexpr Vec2 diamondPlace{386.99f, 672.74f}, coverPlace{391.99f, 671.13f};

    // While it is open it bears the tag, by which the screen below knows to leave touches alone.
    DiamondWindow(Vec2 origin, int openTag);

    // It hears touches only once it has grown.
    void grow();
    // Closes half a second later, and hears no touch from now until it has grown again.
    void finish();
    // Writes the picture and gives its path.
    virtual std::string takeFinalPhoto() = 0;

    // Of the shape that is chosen.
    static std::string bodyPicture();
    static std::string facetsPicture();

    // The trace log numbers every touch that ends.
    void logTouchEnd(Vec2 point) { trace("[{}]={};", touchLogCount++, tracedPoint(point, Digits::hundredths)); }

private:
    // The piece that holds a jewel's lock as it opens, and its hold on its own ears while it is not open: as it
    // grows, and from its finishing on.
    static constexpr std::string_view opening = "opening", shut = "shut";

    int touchLogCount = 0;
    void ViewEnd();

    const Vec2 entryPoint;
    const int openTag;
};
