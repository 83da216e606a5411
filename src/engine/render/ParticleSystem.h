#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Quenvar {

/// Small sprites thrown out in bursts or at a steady rate, each living a while and changing colour and
/// size over its life: tap bursts, stars, a background's shimmer. Particles live in a fixed pool, so a
/// playing system allocates nothing. It draws its own random numbers, so effects never change the
/// sequence that a seeded game replays.
class ParticleSystem : public Drawable {
public:
    struct Range {
        float min = 0;
        float max = 0;
    };
    /// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` apart.
    struct Burst {
        float time = 0;
        int count = 10;
        int cycles = 1;
        float interval = 0.1f;
    };
    enum class Space : std::uint8_t {
        /// Particles stay where they were thrown when the system moves.
        World,
        /// Particles move with the system.
        Local,
    };
    struct Settings {
        /// Seconds of one cycle of emission.
        float duration = 1;
        bool looping = false;
        bool playOnAwake = true;
        int maxParticles = 100;
        /// Particles a second, steadily, while playing.
        float rate = 0;
        std::vector<Burst> bursts;
        Range lifetime{1, 1};
        /// World units a second.
        Range speed{1, 1};
        /// World units across.
        Range size{0.2f, 0.2f};
        /// Degrees, and degrees a second.
        Range rotation{0, 0};
        Range spin{0, 0};
        /// Each particle's colour lies between these two.
        Color startColor = Color::White();
        Color startColorOther = Color::White();
        /// Colour and size over a particle's life multiply its own, from birth to death.
        Color colorAtBirth = Color::White();
        Color colorAtDeath = Color::White();
        float sizeAtBirth = 1;
        float sizeAtDeath = 1;
        /// The middle direction of throwing, and how wide (degrees, 360 all round) the spread is.
        Vec2 direction{0, 1};
        float spread = 360;
        /// Particles start anywhere in a circle of this radius around the system.
        float radius = 0;
        /// World units a second squared.
        Vec2 gravity{0, 0};
        /// How much of its speed a particle loses each second.
        float drag = 0;
        Space space = Space::World;
        /// A soft round dot when empty.
        Sprite sprite;
    };

    ParticleSystem();
    explicit ParticleSystem(Settings settings);

    const Settings& GetSettings() const { return settings; }

    void Play();
    /// Stops emitting; with `clear` the particles already out go too.
    void Stop(bool clear = false);
    void Clear();
    /// Throws `count` particles now, playing or not.
    void Emit(int count);
    /// Emitting, or particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return int(particles.size()); }

    /// A soft white dot, the default particle picture.
    static const Sprite& SoftDot();

    void Draw(const DrawContext& context) override;

protected:
    void Awake() override;
    void Update(float deltaTime) override;
    Rect LocalBounds() const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    float Uniform();
    float Pick(const Range& range) { return range.min + (range.max - range.min) * Uniform(); }
    void EmitOne();
    void Simulate(float deltaTime);
    void RecomputeBounds();

    Settings settings;
    std::vector<Particle> particles;
    Rect bounds;
    std::uint64_t state;
    float time = 0;
    float owedByRate = 0;
    bool emitting = false;
};

}  // namespace Quenvar
