#pragma once
// Starts the social service and pauses the game while the service hides it.
#include "engine/core/Component.h"

class KZFB : public eng::Behaviour<KZFB> {
public:
    void Start() override;

    // The social service's hide callback: time stops while the game is hidden
    // and goes back to the scale it had when it shows again, so a paused run
    // stays paused.
    void OnHide(bool isGameShown);

private:
    void OnInitComplete();

    bool hidden_ = false;
    float scaleBeforeHide_ = 1.0f;
};
