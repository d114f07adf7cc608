#pragma once
// The hint pieces the tutorial and the hangar both draw: a hand that taps at
// a point, a caption on a dark pill and a pulsing ring round what the hint
// names. All move on real time, so a hint still moves while the game is
// stopped. The two hints differ only in their look; callers arrange the
// pieces (a ring may hold the hint, a hint may hide its hand).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UiSprite.h"

namespace scenes {

struct HintLook {
    float hand;        // the hand sprite, reference pixels
    float bob;         // how far it taps towards its point
    float bobSeconds;  // one way
    float wordsSize;
    eng::Color words;
    eng::Color accent;    // the ring and the pill's rim
    eng::Color pillFill;
    eng::Vector2 pill;    // a width of 0 fits the words
    float pillRadius, pillRim;
    bool pulseAlpha;      // the ring fades in and out; else it swells and shrinks
    int ringDepth, handDepth, pillDepth, wordsDepth;
};

// The tutorial's: a big hand, white words on a star-rimmed pill fitted to them.
HintLook TutorialHintLook();
// The hangar's: a smaller hand, gold words on a fixed pill.
HintLook MenuHintLook();

// "Hand", its fingertip at `tip`, pointing along its up turned by `angle`
// degrees, with the bobbing "Sprite" under it.
eng::GameObject* HintHand(eng::GameObject* hint, eng::Vector2 tip, float angle, const HintLook& look);
// "Text", the pill at `at`, with the words on its "Label".
eng::GameObject* HintCaption(eng::GameObject* hint, eng::Vector2 at, const std::string& words, const HintLook& look);
// A rounded frame round a control, pulsing.
eng::UiFrame* HintRing(const std::string& name, eng::GameObject* parent, eng::Vector2 size, float radius,
                       const HintLook& look);
// A round ring sprite round a round control, pulsing.
eng::UiSprite* HintRoundRing(const std::string& name, eng::GameObject* parent, float diameter, const HintLook& look);

}  // namespace scenes
