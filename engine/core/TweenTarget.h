#pragma once
// What a colour or alpha tween drives: anything with a colour (sprites,
// skeletons, widgets). Here so the drawing side need not know the tweens.
#include "engine/core/Math.h"

namespace eng {

class TweenColorTarget {
public:
    virtual ~TweenColorTarget() = default;
    virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(Color c) = 0;
};

}  // namespace eng
