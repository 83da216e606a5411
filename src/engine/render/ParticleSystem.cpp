/*
 * Runs a pool of particles from birth to drawing. Each Update first ages and moves the living
 * ones, then emits what bursts and the steady rate owe, and last refits the bounds that culling
 * relies on. Positions are kept in world units or in the system's own units, depending on the
 * space setting, and EmitOne, LocalBounds and Draw must agree on which. Whatever adds, moves or
 * removes particles has to be followed by RecomputeBounds.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

constexpr int SoftDotSize = 64;
/// Each system starts its numbers from a different place.
std::uint64_t nextSeed = 0x2545F4914F6CDD1Dull;

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(Settings{}) {}

ParticleSystem::ParticleSystem(Settings initial)
    : settings(std::move(initial)), state(nextSeed += 0x9E3779B97F4A7C15ull) {
    WantUpdates(UpdatePhase);
    // EmitOne never goes past maxParticles, so this one reservation keeps push_back from
    // reallocating. The max stops a negative limit from turning into a huge size.
    particles.reserve(std::size_t(std::max(0, settings.maxParticles)));
}

const Sprite& ParticleSystem::SoftDot() {
    // Built on first use and never deleted, so the returned reference stays valid for the whole
    // run.
    static const auto* dot = [] {
        Image image(SoftDotSize, SoftDotSize);
        float middle = (SoftDotSize - 1) / 2.0f;
        for (int y = 0; y < SoftDotSize; ++y)
            for (int x = 0; x < SoftDotSize; ++x) {
                float distance = std::hypot(float(x) - middle, float(y) - middle) / middle;
                float alpha = std::clamp(1 - distance, 0.0f, 1.0f);
                // Squaring softens the edge: halfway out, 0.5 becomes 0.25, stored as 64. The
                // corners lie beyond distance 1 and are clamped to clear.
                alpha *= alpha;
                std::uint8_t* p = image.Row(y) + 4 * x;
                p[0] = p[1] = p[2] = 255;
                p[3] = std::uint8_t(std::lround(alpha * 255));
            }
        return new Sprite(Sprite::Whole(Texture::FromImage(std::move(image), "soft dot"), SoftDotSize));
    }();
    return *dot;
}

void ParticleSystem::Awake() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Playing again while emitting changes nothing; after a stop it restarts the clock, and
    // particles still alive stay.
    if (emitting) return;
    emitting = true;
    time = 0;
    owedByRate = 0;
    // Bursts at time zero go out with the first frame, not a frame late.
    for (const Burst& burst : settings.bursts)
        if (burst.time <= 0) Emit(burst.count);
}

void ParticleSystem::Stop(bool clear) {
    emitting = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles.clear();
    RecomputeBounds();
}

// Gives a number from 0 up to but not including 1: the top 24 bits of the product, which a float
// holds exactly, divided by 2^24. The state must not be zero, or it would stay zero.
float ParticleSystem::Uniform() {
    // xorshift64*: quick, and plenty for where a spark goes.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return float((state * 0x2545F4914F6CDD1Dull) >> 40) / float(1 << 24);
}

void ParticleSystem::EmitOne() {
    // A full pool drops the new particle rather than replacing an old one.
    if (int(particles.size()) >= settings.maxParticles) return;
    constexpr float Degrees = std::numbers::pi_v<float> / 180;
    Particle p;
    float middle = std::atan2(settings.direction.y, settings.direction.x);
    // The spread is centred on the direction: straight up is 90 degrees, so a spread of 60 gives
    // angles from 60 to 120.
    float angle = middle + (Uniform() - 0.5f) * std::clamp(settings.spread, 0.0f, 360.0f) * Degrees;
    float speed = Pick(settings.speed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    if (settings.radius > 0) {
        float around = Uniform() * 2 * std::numbers::pi_v<float>;
        // The square root spreads particles evenly over the disc's area. Half the radius holds a
        // quarter of the area, and a draw of 0.25 gives just that half; without the root they
        // would crowd the middle.
        float out = settings.radius * std::sqrt(Uniform());
        p.position = {std::cos(around) * out, std::sin(around) * out};
    }
    if (settings.space == Space::World) {
        const SceneObject& object = Object();
        p.position = object.ToWorld(p.position);
    }
    // The floor keeps Draw from dividing age by a zero lifetime.
    p.lifetime = std::max(1e-3f, Pick(settings.lifetime));
    p.size = Pick(settings.size);
    p.rotation = Pick(settings.rotation);
    p.spin = Pick(settings.spin);
    p.color = Mix(settings.startColor, settings.startColorOther, Uniform());
    particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    RecomputeBounds();
}

void ParticleSystem::Simulate(float dt) {
    // Held at zero so that strong drag stops a particle instead of reversing it: drag 5 over 0.25
    // s would otherwise give -0.25.
    float keep = std::max(0.0f, 1 - settings.drag * dt);
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Order does not matter to particles, so the last one fills the gap.
            p = particles.back();
            particles.pop_back();
            // The index stays put, because the particle moved into this slot has not been stepped
            // yet this frame.
            continue;
        }
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
}

void ParticleSystem::Update(float dt) {
    if (dt <= 0) return;
    // Stepping comes before emission, so particles born in this call start at age 0 and first move
    // in the next one.
    Simulate(dt);
    if (emitting) {
        float before = time;
        time += dt;
        for (const Burst& burst : settings.bursts) {
            for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
                float at = burst.time + float(cycle) * burst.interval;
                // The window excludes its start and includes its end, so a burst on a frame
                // boundary fires once. Times at or below zero are left to Play and to the loop
                // restart below.
                if (at > 0 && at > before && at <= time) Emit(burst.count);
            }
        }
        // The fraction carries over: at 10 a second and 0.25 s a frame, 2.5 are owed, 2 go out,
        // and the 0.5 left makes 3 due next time.
        owedByRate += settings.rate * dt;
        int due = int(owedByRate);
        owedByRate -= float(due);
        for (int i = 0; i < due; ++i) EmitOne();
        if (time >= settings.duration) {
            if (settings.looping && settings.duration > 0) {
                // Keeps the overrun, so cycles do not drift: 1.25 s into a 1 s cycle becomes 0.25.
                // The check for a positive duration protects fmod from a zero divisor.
                time = std::fmod(time, settings.duration);
                // The new cycle's bursts up to now, its first ones included.
                for (const Burst& burst : settings.bursts)
                    for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle)
                        if (float at = burst.time + float(cycle) * burst.interval; at <= time)
                            Emit(burst.count);
            } else {
                emitting = false;
            }
        }
    }
    RecomputeBounds();
}

void ParticleSystem::RecomputeBounds() {
    if (particles.empty()) {
        bounds = {};
    } else {
        Vec2 low = particles.front().position, high = low;
        float reach = 0;
        for (const Particle& p : particles) {
            low = {std::min(low.x, p.position.x), std::min(low.y, p.position.y)};
            high = {std::max(high.x, p.position.x), std::max(high.y, p.position.y)};
            // Size over life runs between the birth and death factors, so the larger one covers
            // the particle at any age.
            reach = std::max(reach, p.size * std::max(settings.sizeAtBirth, settings.sizeAtDeath));
        }
        // A turned square reaches out to half its diagonal.
        reach *= 0.75f;
        bounds = Rect::FromCorners(low - Vec2{reach, reach}, high + Vec2{reach, reach});
    }
    BoundsChanged();
}

Rect ParticleSystem::LocalBounds() const {
    if (settings.space == Space::Local || particles.empty()) return bounds;
    // World-space particles: their bounds carried back into the object's units.
    const SceneObject& object = Object();
    // All four corners are needed, since a turned object tilts the rectangle and two opposite
    // corners may no longer be its extremes.
    Vec2 corners[4] = {object.ToLocal(bounds.Min()), object.ToLocal({bounds.x + bounds.width, bounds.y}),
                       object.ToLocal(bounds.Max()), object.ToLocal({bounds.x, bounds.y + bounds.height})};
    Vec2 low = corners[0], high = corners[0];
    for (Vec2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return Rect::FromCorners(low, high);
}

void ParticleSystem::Draw(const DrawContext& context) {
    if (particles.empty()) return;
    const Sprite& sprite = settings.sprite ? settings.sprite : SoftDot();
    // World-space particles already hold world positions; applying ToWorld to them would place
    // them twice.
    Transform2D toPixels =
        settings.space == Space::Local ? context.worldToPixels * ToWorld() : context.worldToPixels;
    Rect uv = sprite.Uv();
    constexpr float Degrees = std::numbers::pi_v<float> / 180;
    for (const Particle& p : particles) {
        float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color color = p.color * Mix(settings.colorAtBirth, settings.colorAtDeath, life);
        float half = p.size * Lerp(settings.sizeAtBirth, settings.sizeAtDeath, life) / 2;
        if (color.a <= 0 || half <= 0) continue;
        // Scaling by half makes across and up perpendicular half-edges. With no rotation and half
        // 0.1 they are (0.1, 0) and (0, 0.1), so the first corner lies at (-0.1, 0.1) from the
        // centre.
        float cos = std::cos(p.rotation * Degrees) * half, sin = std::sin(p.rotation * Degrees) * half;
        Vec2 across{cos, sin}, up{-sin, cos};
        Vec2 corners[4] = {toPixels.Apply(p.position - across + up), toPixels.Apply(p.position + across + up),
                           toPixels.Apply(p.position + across - up),
                           toPixels.Apply(p.position - across - up)};
        context.list.AddQuad(sprite.texture, corners, uv, color);
    }
}

}  // namespace Quenvar
