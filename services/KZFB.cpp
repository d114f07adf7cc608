/*
 * Starts the social service, reports the app as active and pauses the game while the service
 * covers it. Start either activates at once or waits for OnInitComplete; OnHide stops game time
 * and later puts it back.
 */
#include "services/KZFB.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/Services.h"

void KZFB::Start() {
    services::ISocialService* social = services::Services::Social();
    if (!social) {
        eng::Log::Warning("social: no social service");
        return;
    }
    if (social->IsInitialized()) {
        social->ActivateApp();
        return;
    }
    // The service may call back after this component is gone.
    eng::Handle<KZFB> self(this);
    social->Init(
        services::Services::Settings().socialAppId,
        [self] {
            if (KZFB* fb = self.Get()) fb->OnInitComplete();
        },
        [self](bool shown) {
            if (KZFB* fb = self.Get()) fb->OnHide(shown);
        });
}

void KZFB::OnInitComplete() {
    services::ISocialService* social = services::Services::Social();
    // The callback alone does not prove success, so the service is asked again.
    if (social && social->IsInitialized())
        social->ActivateApp();
    else
        eng::Log::Warning("social: failed to initialise the social service");
}

void KZFB::OnHide(bool isGameShown) {
    if (!isGameShown) {
        // A second hide must not record the 0 it set itself.
        if (!hidden_) scaleBeforeHide_ = eng::Time::timeScale();
        hidden_ = true;
        // With a scale of 0.5, hiding twice still remembers 0.5 and showing restores it. A show
        // without a hide changes nothing.
        eng::Time::SetTimeScale(0);
    } else if (hidden_) {
        hidden_ = false;
        eng::Time::SetTimeScale(scaleBeforeHide_);
    }
}
