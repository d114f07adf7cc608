#pragma once
// The small widget builders every scene file uses, in one parameter order:
// the object's name, its parent, where it sits in the parent, then what it
// shows. Each returns what it added, so a caller can set what else differs.
#include <string>

#include "art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/Widget.h"

namespace scenes {

// Labels draw over the sprites and frames they caption.
constexpr int kTextDepth = 4;
constexpr int kSpriteDepth = 2;

eng::GameObject* Node(const std::string& name, eng::GameObject* parent, eng::Vector2 at = {});
eng::Label* Text(const std::string& name, eng::GameObject* parent, eng::Vector2 at, const std::string& text,
                 float size, eng::Color color = art::Palette::kText, bool bold = true, int depth = kTextDepth);
eng::UiSprite* Sprite(const std::string& name, eng::GameObject* parent, eng::Vector2 at,
                      const std::string& sprite, eng::Vector2 size, int depth = kSpriteDepth);
// A sprite on an object that has none yet.
eng::UiSprite* AddSprite(eng::GameObject* on, const std::string& sprite, eng::Vector2 size, int depth = kSpriteDepth);
// A rounded panel frame with a rim.
eng::UiFrame* Frame(const std::string& name, eng::GameObject* parent, eng::Vector2 at, eng::Vector2 size,
                    eng::Color fill = art::Palette::kPanel, eng::Color rim = art::Palette::kPanelRim,
                    float rimWidth = 2);

// A full-screen dim, named "Dim", that takes every tap that reaches it.
eng::UiFrame* Dim(eng::GameObject* parent, float alpha);

// A tween that waits to be played, easing out; on real time unless told, so
// a panel shown while the game is stopped still moves.
template <class T>
T* StoppedTween(eng::GameObject* g, float duration, bool realTime = true) {
    T* t = g->AddComponent<T>();
    t->duration = duration;
    t->method = eng::TweenEase::EaseOut;
    t->ignoreTimeScale = realTime;
    t->SetEnabled(false);
    return t;
}

}  // namespace scenes
