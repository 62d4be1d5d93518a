// Particle emitters. They draw in tree order, like images.
#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

class Particles : public Copyable<Particles> {
public:
    /// Starts emitting from the beginning; particles in the air stay.
    void play();
    /// Stops emitting; particles in the air live out their time.
    void stop();
    /// Removes the particles in the air.
    void clear();
    bool isPlaying() const;
    /// Seconds of one round of emission.
    float duration() const;
    /// Seconds that the longest-lived particle lasts.
    float lifetime() const;

    /// Plays whenever its node becomes shown.
    bool autoPlay = true;
    bool loop = false;
    /// Multiplies the colour of every particle.
    Color tint = White;

    void onAttach() override;
    void load(const Element& element) override;
    void update(float seconds) override;
    void draw(DrawList& list) override;
};

} // namespace Engine
