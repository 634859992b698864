/*
 * Makes small steps to put in sequences. The tag and z steps change whichever node runs them,
 * while the animation and sound steps ignore that node and use what they captured.
 */
#include "shell/CustomActions.h"

#include "engine/skeleton/Skeleton.h"

Action TagChange(int tag) {
    return Action::instantly([tag](Node& node) { node.setTag(tag); });
}

Action ZorderLocal(int z) {
    return Action::instantly([z](Node& node) { node.setZ(z); });
}

Action ZorderGlobal(int z) {
    return Action::instantly([z](Node& node) { node.setGlobalZ(float(z)); });
}

// The name is copied because the step may run after the caller's text has gone, and the figure is
// checked only then.
Action SetAnimation(Skeleton* figure, std::string_view name, bool loop) {
    return [figure = Handle(figure), name = std::string(name), loop] {
        if (!figure) return;
        figure->setToSetupPose();
        figure->setAnimation(1, name, loop);
    };
}

Action AddAnimation(Skeleton* figure, std::string_view name, bool loop) {
    return [figure = Handle(figure), name = std::string(name), loop] {
        if (figure) figure->addAnimation(1, name, loop);
    };
}

Action sound(std::string_view file) {
    return [file = std::string(file)] { playEffect(file); };
}
