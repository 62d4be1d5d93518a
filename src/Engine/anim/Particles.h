// Particle emitters. They draw in tree order, like images.
#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Random.h"
#include "Engine/scene/Component.h"

namespace Engine {

struct Sprite;

class Particles : public Copyable<Particles> {
public:
    Particles();

    /// Starts emitting from the beginning; particles in the air stay.
    void play();
    /// Stops emitting; particles in the air live out their time.
    void stop();
    /// Removes the particles in the air.
    void clear();
    /// Emitting, or with particles still in the air.
    bool isPlaying() const;
    /// Seconds of one round of emission.
    float duration() const;
    /// Seconds that the longest-lived particle lasts.
    float lifetime() const;
    /// The box around the node in which particles are born.
    void setArea(Vec2 size) { area = size; }

    /// Plays whenever its node becomes shown.
    bool autoPlay = true;
    bool loop = false;
    /// Multiplies the colour of every particle.
    Color tint = White;

    void onAttach() override;
    void onHide() override;
    void load(const Element& element) override;
    void update(float seconds) override;
    void draw(DrawList& list) override;

private:
    struct Recipe;
    struct Particle {
        const Sprite* sprite = nullptr;
        Color color = White;
        /// Where the emitter stood, in world space.
        Vec3 birthplace{0};
        Vec2 position{0};
        Vec2 velocity{0};
        float age = 0, life = 0, size = 0, angle = 0, spin = 0;
    };

    void emit(float seconds);
    Particle newParticle();

    std::shared_ptr<const Recipe> recipe;
    std::vector<Particle> particles;
    Random random;
    Vec2 area{0};
    /// Seconds into the round; below zero during the delay.
    float clock = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
    bool emitting = false;
    bool hasBurst = false;
    bool awaitsAutoPlay = true;
};

} // namespace Engine
