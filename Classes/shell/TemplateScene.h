#pragma once

#include "shell/Factories.h"

// The least that a screen can be: a picture, a caption, and a button that ends the program.
class TemplateScene : public Layer {
public:
    static Scene* createScene() { return engine::createScene<TemplateScene>(); }

private:
    void init() override {
        createBackground(this, "HelloWorld.png");

        auto* caption = add(create<Label>("Hello World", TextStyle{.font = "fonts/Marker Felt.ttf", .size = 24}), 1);
        caption->setPosition({screenCentre.x, height() - caption->height()});

        auto* close =
            add(create<Menu>(), 1)->add(create<MenuItem>("CloseNormal.png", "CloseSelected.png", menuCloseCallback));
        close->setPosition({width() - close->width() / 2, close->height() / 2});
    }

    static void menuCloseCallback() { director().end(); }
};
