#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteBook.h"

namespace eng {
namespace {
// Setting the low bit keeps the seed from being zero, a state xorshift cannot leave and which Rand
// takes to mean not yet seeded.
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

// A call while already playing leaves the cycle where it is; after a stop the cycle starts again
// from zero.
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
    if (clock_ >= nextDeath_) Cull();  // the dead make room first, as they always have
    if (particles_.empty()) {
        // A burst's ages then count up from zero as each particle's own would.
        clock_ = 0;
        nextDeath_ = std::numeric_limits<float>::infinity();
        lastDeath_ = 0;
        straight_ = MovesStraight();
    }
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
        p.born = clock_;
        p.lifetime = std::max(0.01f, Rand(startLifetimeMin, startLifetimeMax));
        nextDeath_ = std::min(nextDeath_, p.born + p.lifetime);
        lastDeath_ = std::max(lastDeath_, p.born + p.lifetime);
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
    // A once cycle of bursts alone is over when the last burst is out and
    // its particles are dead: the rest of the cycle would do nothing.
    if (!loop && rateOverTime == 0 && nextBurst_ >= bursts.size() && particles_.empty()) playing_ = false;
    Settle();
}

// Straight movers only age, with the clock; the others are stepped, and
// there the dead leave as the living move.
void ParticleSystem::Age(float dt) {
    SetStraight(MovesStraight());
    clock_ += dt;
    if (clock_ >= lastDeath_) {
        particles_.clear();
        return;
    }
    if (straight_) return;
    const float fall = gravity * dt;
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        if (Dead(p)) continue;
        p.velocity.y -= fall;
        if (drag > 0) p.velocity *= keep;
        p.position += p.velocity * dt;
    }
    if (clock_ >= nextDeath_) Cull();
}

// The dead leave; the living close up in order.
void ParticleSystem::Cull() {
    nextDeath_ = std::numeric_limits<float>::infinity();
    size_t kept = 0;
    for (const Particle& p : particles_) {
        if (Dead(p)) continue;
        nextDeath_ = std::min(nextDeath_, p.born + p.lifetime);
        particles_[kept++] = p;
    }
    particles_.resize(kept);
    // A clock run long (a steady emitter that never empties) loses the fine
    // steps of its float: it starts again from zero, the births moved with it.
    if (clock_ > kClockRestart) {
        for (Particle& p : particles_) p.born -= clock_;
        nextDeath_ -= clock_;
        lastDeath_ -= clock_;
        clock_ = 0;
    }
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                          [this](const Particle& p) { return !Dead(p); }));
}

// Drag or gravity set or cleared while particles live: their positions move
// to the other way of keeping them.
void ParticleSystem::SetStraight(bool straight) {
    if (straight == straight_) return;
    const float toward = straight ? -1.0f : 1.0f;
    for (Particle& p : particles_) p.position += p.velocity * ((clock_ - p.born) * toward);
    straight_ = straight;
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (particles_.empty()) return;
    const Sprite* s = sprite.empty() ? nullptr : lookup_.Get(sprite);
    Vector2 offset = worldSpace ? Vector2{} : Vector2(transform().position());
    for (const auto& p : particles_) {
        if (Dead(p)) continue;
        const float age = clock_ - p.born;
        float t = age / p.lifetime;
        float size = p.size * Mathf::Lerp(sizeOverLifetimeStart, sizeOverLifetimeEnd, t);
        Color over = Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
        Color c{startColor.r * over.r, startColor.g * over.g, startColor.b * over.b, startColor.a * over.a};
        if (c.a <= 0.004f || size <= 0) continue;
        Vector2 pos = (straight_ ? p.position + p.velocity * age : p.position) + offset;
        if (s) {
            float k = size / std::max(1e-4f, s->worldSize().y);
            ctx.DrawSprite(*s, pos, p.rotation, {k, k}, c, false, false, blend);
        } else {
            ctx.DrawDot(pos, size * 0.5f, c, blend);
        }
    }
}

}  // namespace eng
