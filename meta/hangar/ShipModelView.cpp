/*
 * Advances the skeleton on its own object each update and draws the resulting pose as a UI sprite.
 * Without a skeleton it does nothing.
 */
#include "meta/hangar/ShipModelView.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

eng::SkeletonAnimation* ShipModelView::skeleton() const {
    return gameObject()->GetComponent<eng::SkeletonAnimation>();
}

void ShipModelView::Update() {
    if (eng::SkeletonAnimation* s = skeleton()) s->Advance(eng::Time::deltaTime());
}

void ShipModelView::DrawTo(eng::UiCanvas& canvas, const eng::UiRect& rect, float rotation, float alpha,
                           eng::Vector2 /*scale*/) {
    const eng::SkeletonAnimation* s = skeleton();
    if (!s) return;
    const eng::SkeletonAnimation::Pose pose = s->CurrentPose();
    // Pose offsets are in model units: one unit is half the model's height.
    const float unit = rect.h * 0.5f;
    eng::UiSpriteDraw d;
    d.sprite = s->sprite;
    // Scales about the rectangle's centre: width 200 at scale 1.1 becomes 220 and x moves 10 left.
    // The y offset is subtracted, so a positive one lowers y.
    d.rect.w = rect.w * pose.scale;
    d.rect.h = rect.h * pose.scale;
    d.rect.x = rect.x + (rect.w - d.rect.w) * 0.5f + pose.offset.x * unit;
    d.rect.y = rect.y + (rect.h - d.rect.h) * 0.5f - pose.offset.y * unit;
    d.rotation = rotation + pose.rotation;
    const eng::Color c = s->color;
    d.color = eng::Color(color.r * c.r, color.g * c.g, color.b * c.b, alpha * c.a * pose.alpha);
    canvas.DrawSprite(d);
    // A flash is a second, white draw over the first, at up to 60% of its alpha.
    if (pose.flash > 0.01f) {
        d.color = eng::Color::white().WithAlpha(d.color.a * pose.flash * 0.6f);
        canvas.DrawSprite(d);
    }
}
