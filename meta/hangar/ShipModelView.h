#pragma once
// A ship model shown inside the UI: the skeletal-animation stand-in on the
// same object keeps what plays (its own world drawing is switched off), and
// this widget draws its sprite, pose and colour in the widget tree, so the
// panels and hints above it cover it as any widget would.
#include "engine/ui/UiSprite.h"

namespace eng {
class SkeletonAnimation;
}

class ShipModelView : public eng::UiBehaviour<ShipModelView, eng::UiSprite> {
public:
    eng::SkeletonAnimation* skeleton() const;

    void Update() override;
    void DrawTo(eng::UiCanvas& canvas, const eng::UiRect& rect, float rotation, float alpha,
                eng::Vector2 scale) override;
};
