/*
 * Sets this planet's scale and button state on each physics step from its horizontal distance to
 * the middle, and switches the glow off and on with the dragging of the list. A press opens the
 * details panel and closes the world list.
 */
#include "meta/map/WorldMapChild.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "foundation/save/GameData.h"
#include "foundation/sound/Sound.h"
#include "meta/map/WorldMapDetails.h"
#include "meta/map/WorldMapRules.h"

void WorldMapChild::Start() { button_ = gameObject()->GetComponent<eng::Button>(); }

eng::Routine WorldMapChild::ActiveFx(float time, bool active) {
    if (time > 0) co_await eng::WaitForSeconds(time);
    if (planetSelectFx) planetSelectFx->SetActive(active);
}

void WorldMapChild::FixedUpdate() {
    const bool dragging = uiScrollView && uiScrollView->isDragging();
    if (dragging) {
        // Repeated on every step of a drag, so a delayed switch-on left over from the previous
        // drag is undone on the next step.
        StartCoroutine(ActiveFx(0, false));
        isDragging = true;
    } else if (isDragging) {
        isDragging = false;
        StartCoroutine(ActiveFx(0.3f, true));
    }

    const float x = transform().position().x;
    auto target = worldmap::ZoneScale(x, deltaPos);
    eng::Vector3& s = transform().localScale;
    if (target) {
        scale = *target;
        // temp.x carries the damping velocity from one step to the next. Only the x scale is
        // smoothed, then copied to all three axes to keep the planet in proportion.
        const float v = eng::Mathf::SmoothDamp(s.x, scale, temp.x, 0.05f, eng::Time::fixedDeltaTime());
        s = {v, v, v};
    } else {
        scale = worldmap::kMinScale;
        s = {scale, scale, scale};
    }
    const bool on = worldmap::Pressable(id, x, GameData::HighestChapter, deltaPos);
    if (button_ && button_->interactable() != on) button_->SetInteractable(on);
}

void WorldMapChild::OnButtonSelect() {
    WorldMapDetails* details = worldMapDetails.Get();
    // Without a details panel the press does nothing, not even the click sound.
    if (!details) return;
    details->idMap = id;
    if (detailTweenAlpha) {
        detailTweenAlpha->gameObject()->SetActive(true);
        detailTweenAlpha->PlayForward();
    }
    details->CheckPlanet();
    if (details->planetFx) details->planetFx->SetActive(false);
    if (details->worldList) details->worldList->SetActive(false);
    if (worldListTweenAlpha) worldListTweenAlpha->PlayReverse();
    Sound::PlaySound(Sound::SoundData::Click);
}
