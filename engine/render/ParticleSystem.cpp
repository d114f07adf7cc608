#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteBook.h"

namespace eng {
namespace {
uint64_t NextSeed() {
    static std::atomic<uint64_t> n{0x9E3779B97F4A7C15ull};
    return n.fetch_add(0x9E3779B97F4A7C15ull) | 1;
}
}  // namespace

void ParticleSystem::Awake() {
    rng_ = NextSeed();
    if (playOnAwake) Play();
    Settle();
}

// Nothing live and nothing to emit: the update would do nothing, so the world skips it.
void ParticleSystem::Settle() { SetIdle(!playing_ && particles_.empty()); }

float ParticleSystem::Rand(float a, float b) {
    if (rng_ == 0) rng_ = NextSeed();
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    float u = static_cast<float>(rng_ >> 40) / static_cast<float>(1ull << 24);
    return a + (b - a) * u;
}

float ParticleSystem::ScaleFactor() const {
    if (!gameObject()) return 1.0f;
    const Transform& t = transform();
    return std::fabs(scalingMode == ScalingMode::Local ? t.localScale.x : t.lossyScale().x);
}

void ParticleSystem::Play() {
    if (!playing_) {
        cycleTime_ = 0;
        emitCarry_ = 0;
        nextBurst_ = 0;
    }
    playing_ = true;
    Settle();
}

void ParticleSystem::Stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) Clear();
    Settle();
}

void ParticleSystem::Clear() {
    particles_.clear();
    emitCarry_ = 0;
    Settle();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

// The most particles its emission keeps alive at once: what the first
// spawn makes room for, so a copy's list seldom grows in play.
size_t ParticleSystem::PeakCount() const {
    float peak = rateOverTime * (startLifetimeMax + 0.1f) + 2.0f;
    for (const ParticleBurst& b : bursts) peak += static_cast<float>(std::max(0, b.count));
    return static_cast<size_t>(std::clamp(peak, 0.0f, static_cast<float>(std::max(0, maxParticles))));
}

// A copy has its room made with it, where pools make their copies ahead of
// use, not at its first spawn in play.
std::unique_ptr<Component> ParticleSystem::Clone() const {
    auto copy = Behaviour<ParticleSystem>::Clone();
    auto& ps = static_cast<ParticleSystem&>(*copy);
    ps.particles_.reserve(std::max(ps.particles_.size(), PeakCount()));
    return copy;
}

void ParticleSystem::Spawn(int count) {
    if (count <= 0) return;  // most steps of a steady rate spawn nothing: no transform reads
    if (particles_.capacity() == 0) particles_.reserve(PeakCount());
    const float k = ScaleFactor();
    Vector2 origin = worldSpace && gameObject() ? Vector2(transform().position()) : Vector2{};
    float heading = gameObject() ? transform().rotation() : 0.0f;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float dirDeg = heading + Rand(-shapeAngle * 0.5f, shapeAngle * 0.5f);
        Vector2 dir = Mathf::DirectionOf(dirDeg);
        float r = shapeRadius * std::sqrt(Rand(0, 1));
        Particle p;
        p.position = origin + dir * (r * k);
        p.velocity = dir * (Rand(startSpeedMin, startSpeedMax) * k);
        p.age = 0;
        p.lifetime = std::max(0.01f, Rand(startLifetimeMin, startLifetimeMax));
        p.size = Rand(startSizeMin, startSizeMax) * k;
        p.rotation = Rand(0, 360);
        particles_.push_back(p);
    }
    SetIdle(false);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (!particles_.empty()) Age(dt);

    if (!playing_) {
        Settle();
        return;
    }
    float before = cycleTime_;
    cycleTime_ += dt;
    // Bursts whose time was crossed this step.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) {
        if (bursts[nextBurst_].time >= before || before == 0) Spawn(bursts[nextBurst_].count);
        ++nextBurst_;
    }
    // Hit effects are bursts alone: with no rate there is nothing to carry.
    if (rateOverTime != 0) {
        float emitting = loop ? dt : std::max(0.0f, std::min(cycleTime_, duration) - before);
        emitCarry_ += rateOverTime * emitting;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Spawn(n);
    }
    if (cycleTime_ >= duration) {
        if (loop) {
            cycleTime_ -= duration;
            nextBurst_ = 0;
        } else if (particles_.empty()) {
            playing_ = false;
        }
    }
    Settle();
}

// One pass: each particle ages, and moves only if it lives on; the living
// close up in order behind it.
void ParticleSystem::Age(float dt) {
    const float fall = gravity * dt;
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity.y -= fall;
        if (drag > 0) p.velocity *= keep;
        p.position += p.velocity * dt;
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (particles_.empty()) return;
    const Sprite* s = sprite.empty() ? nullptr : lookup_.Get(sprite);
    Vector2 offset = worldSpace ? Vector2{} : Vector2(transform().position());
    for (const auto& p : particles_) {
        float t = p.age / p.lifetime;
        float size = p.size * Mathf::Lerp(sizeOverLifetimeStart, sizeOverLifetimeEnd, t);
        Color over = Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
        Color c{startColor.r * over.r, startColor.g * over.g, startColor.b * over.b, startColor.a * over.a};
        if (c.a <= 0.004f || size <= 0) continue;
        Vector2 pos = p.position + offset;
        if (s) {
            float k = size / std::max(1e-4f, s->worldSize().y);
            ctx.DrawSprite(*s, pos, p.rotation, {k, k}, c, false, false, blend);
        } else {
            ctx.DrawDot(pos, size * 0.5f, c, blend);
        }
    }
}

}  // namespace eng
