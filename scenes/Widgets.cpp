/*
 * Puts together the plain widgets of a scene. Node makes and places the child object, and the
 * other builders add one component to it and set its look. AddSprite skips Node and works on an
 * object the caller already has.
 */
#include "scenes/Widgets.h"

namespace scenes {

eng::GameObject* Node(const std::string& name, eng::GameObject* parent, eng::Vector2 at) {
    eng::GameObject* g = eng::NewObject(name, parent);
    g->transform().localPosition = {at.x, at.y, 0};
    return g;
}

eng::Label* Text(const std::string& name, eng::GameObject* parent, eng::Vector2 at, const std::string& text,
                 float size, eng::Color color, bool bold, int depth) {
    auto* l = Node(name, parent, at)->AddComponent<eng::Label>(text, size);
    l->bold = bold;
    l->color = color;
    l->depth = depth;
    return l;
}

eng::UiSprite* Sprite(const std::string& name, eng::GameObject* parent, eng::Vector2 at, const std::string& sprite,
                      eng::Vector2 size, int depth) {
    return AddSprite(Node(name, parent, at), sprite, size, depth);
}

eng::UiSprite* AddSprite(eng::GameObject* on, const std::string& sprite, eng::Vector2 size, int depth) {
    auto* s = on->AddComponent<eng::UiSprite>(sprite, size);
    s->depth = depth;
    return s;
}

eng::UiFrame* Frame(const std::string& name, eng::GameObject* parent, eng::Vector2 at, eng::Vector2 size,
                    eng::Color fill, eng::Color rim, float rimWidth) {
    // The corner radius is fixed at 28 and the depth is left at the widget's default; a caller
    // that needs others sets them on the returned frame.
    return Node(name, parent, at)->AddComponent<eng::UiFrame>(size, fill, rim, 28, rimWidth);
}

eng::UiFrame* Dim(eng::GameObject* parent, float alpha) {
    auto* f = Node("Dim", parent)->AddComponent<eng::UiFrame>(eng::Vector2{1920, 1080},
                                                              eng::Color(0.01f, 0.02f, 0.06f, alpha));
    // Square corners, as rounded ones would leave the screen's corners undimmed.
    f->radius = 0;
    f->blocksPointer = true;
    f->FillScreen();
    return f;
}

}  // namespace scenes
