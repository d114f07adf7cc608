#pragma once
// A simple emitter: bursts and a steady rate, random lifetime, speed and size,
// size and colour over each particle's life, a circle or cone shape. Particles
// live in world space unless worldSpace is off (then they follow the emitter).
// Effects draw from their own random stream so they never shift the game's.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/SpriteBook.h"
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace eng {

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

class ParticleSystem : public Behaviour<ParticleSystem>, public Drawable {
    // What every step reads comes first (with the cycle and emission fields
    // after it), to share as few cache lines as it can.
    // measured (with the trail's order): no gain: heavy frame 506 → 514 µs with these last
    // Its age is the system's clock since it was born. Without drag or
    // gravity a particle moves in a straight line, so it is not stepped: its
    // position is where it was born and it is drawn at position + velocity * age.
    // Those are not walked for deaths either: the dead are passed over until
    // the last one dies (or room is needed), when they all leave at once.
    struct Particle {
        Vector2 position;  // world, or local to the emitter when !worldSpace
        Vector2 velocity;
        float born, lifetime, size, rotation;
    };
    std::vector<Particle> particles_;
    static constexpr float kClockRestart = 30.0f;  // longer than any burst lives
    float clock_ = 0;                // seconds simulated; back to 0 while nothing lives
    float nextDeath_ = 0;            // the clock at which the first live particle dies
    float lastDeath_ = 0;            // and the last
    bool straight_ = true;           // the live ones move in straight lines (see Particle)
    float cycleTime_ = 0;
    float emitCarry_ = 0;
    size_t nextBurst_ = 0;
    bool playing_ = false;

public:
    enum class ScalingMode { Local, Hierarchy };

    // Motion, applied at every step to every live particle.
    float drag = 0.0f;      // fraction of speed lost per second
    float gravity = 0.0f;   // world units per second squared, downwards
    // Cycle.
    float duration = 1.0f;
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    // Start values, drawn uniformly from [min, max].
    float startLifetimeMin = 0.6f, startLifetimeMax = 1.0f;
    float startSpeedMin = 1.0f, startSpeedMax = 2.0f;
    float startSizeMin = 0.1f, startSizeMax = 0.2f;  // world units (diameter)
    Color startColor = Color::white();
    // Over life: size multiplier and colour (times startColor), start to end.
    float sizeOverLifetimeStart = 1.0f, sizeOverLifetimeEnd = 0.0f;
    Color colorOverLifetimeStart = Color::white();
    Color colorOverLifetimeEnd = Color::white().WithAlpha(0.0f);
    // Shape: a cone around the emitter's up direction (360 = all round), from a disc.
    float shapeAngle = 360.0f;
    float shapeRadius = 0.0f;
    bool worldSpace = true;
    ScalingMode scalingMode = ScalingMode::Local;
    std::string sprite;     // a sprite book name; empty draws soft dots
    BlendMode blend = BlendMode::Additive;

    void Play();
    void Stop(bool clearParticles = false);  // stops emitting; live particles finish
    void Clear();                            // removes every live particle
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (loop || cycleTime_ < duration); }
    int particleCount() const;  // the live ones
    // Advances the simulation by dt (also what Update does with the frame's delta).
    void Simulate(float dt);

    std::unique_ptr<Component> Clone() const override;
    void Awake() override;
    void Update() override;
    void Draw(RenderContext& ctx) override;

private:
    size_t PeakCount() const;
    SpriteLookup lookup_;  // the drawn sprite, looked up once
    float Rand(float a, float b);
    float ScaleFactor() const;
    void Spawn(int count);
    void Age(float dt);
    void Cull();
    bool Dead(const Particle& p) const { return clock_ >= p.born + p.lifetime; }
    void SetStraight(bool straight);
    bool MovesStraight() const { return gravity == 0 && !(drag > 0); }
    void Settle();

    uint64_t rng_ = 0;
};

}  // namespace eng
