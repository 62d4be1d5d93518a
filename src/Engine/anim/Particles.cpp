/*
 * Emits, moves and draws a node's particles after a recipe read from markup. Each update starts a
 * pending automatic play, ages and moves the particles in the air, drops the expired ones and then
 * lets emit add new ones, so a newborn is first drawn at age zero. Starting and stopping steer the
 * emission and leave living particles alone.
 */
#include "Engine/anim/Particles.h"

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Node.h"

namespace Engine {

/// The attributes of docs/markup.md. A range holds its least value in x and its greatest in y.
struct Particles::Recipe {
    // The null entry gives newParticle something to pick when the markup names no sprite; draw
    // then makes a square.
    std::vector<const Sprite*> sprites{nullptr};
    std::vector<Color> colors{White};
    float duration = 1;
    float delay = 0;
    int burst = 0;
    float rate = 0;
    float radius = 0;
    bool world = false;
    bool additive = false;
    bool alignToMotion = false;
    Vec2 gravity{0};
    float drag = 0;
    Vec2 life{1}, speed{0}, direction{0, 360}, size{32}, angle{0}, spin{0};
    std::vector<float> grow, fade;
};

namespace {

Vec2 heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// Between evenly spaced values; 1 when there are none.
float sample(const std::vector<float>& curve, float progress) {
    if (curve.empty()) return 1;
    // The values 0, 1, 0 at progress 0.75 give position 1.5, halfway from the second to the third,
    // so 0.5. At progress 1 the min below keeps the neighbour's index inside the list.
    const float at = progress * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<size_t>(at);
    return glm::mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], glm::fract(at));
}

} // namespace

Particles::Particles() : recipe(std::make_shared<Recipe>()) {}

// Clearing awaitsAutoPlay keeps the next update from starting the round a second time. The clock
// starts at minus the delay, and emit waits until it reaches zero.
void Particles::play() {
    emitting = true;
    awaitsAutoPlay = false;
    clock = -recipe->delay;
    hasBurst = false;
    owed = 0;
}

void Particles::stop() { emitting = awaitsAutoPlay = false; }

void Particles::clear() { particles.clear(); }

bool Particles::isPlaying() const { return emitting || !particles.empty(); }

float Particles::duration() const { return recipe->duration; }

float Particles::lifetime() const { return std::max(recipe->life.x, recipe->life.y); }

void Particles::onAttach() {
    // Every emitter has chance of its own, so that effects never disturb the game's.
    static Random seeds;
    random = Random(seeds.next());
    onHide();
    runEveryFrame();
}

void Particles::onHide() {
    clear();
    emitting = false;
    awaitsAutoPlay = true;
}

void Particles::load(const Element& element) {
    Recipe r;
    if (const auto paths = splitNonEmpty(element.string("sprite")); !paths.empty()) {
        r.sprites.clear();
        for (const std::string& path : paths) r.sprites.push_back(Sprites::namedIn(element, path));
    }
    if (const auto names = splitNonEmpty(element.string("colors"), " ,\t\r\n"); !names.empty()) {
        r.colors.clear();
        for (const std::string& name : names) {
            if (!tryParseColor(name)) element.fail("not a colour: " + name);
            r.colors.push_back(*tryParseColor(name));
        }
    }
    r.duration = element.number("duration", r.duration);
    r.delay = element.number("delay");
    r.burst = element.integer("burst");
    r.rate = element.number("rate");
    r.radius = element.number("radius");
    r.world = element.flag("world");
    r.additive = element.flag("additive");
    r.alignToMotion = element.flag("alignToMotion");
    r.gravity = element.vec2("gravity");
    r.drag = element.number("drag");
    r.life = element.vec2("life", r.life);
    r.speed = element.vec2("speed");
    r.direction = element.vec2("direction", r.direction);
    r.size = element.vec2("particleSize", r.size);
    r.angle = element.vec2("angle");
    r.spin = element.vec2("spin");
    r.grow = element.numbers("grow");
    r.fade = element.numbers("fade");
    // The recipe is replaced, not edited, as copies of this component may share the old one.
    // Particles in the air follow the new gravity, drag and curves at once, but keep the life and
    // size they were born with.
    recipe = std::make_shared<Recipe>(std::move(r));
    area = element.vec2("area", area);
    loop = element.flag("loop", loop);
    autoPlay = element.flag("autoPlay", autoPlay);
}

void Particles::update(float seconds) {
    // The flag is cleared even when autoPlay is off, so turning autoPlay on later starts nothing
    // until onHide sets the flag again.
    if (std::exchange(awaitsAutoPlay, false) && autoPlay) play();

    // The exponential makes drag independent of the frame rate: two steps of 0.1 s slow a particle
    // as much as one of 0.2 s.
    const float slowing = std::exp(-recipe->drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + recipe->gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting) emit(seconds);
}

void Particles::emit(float seconds) {
    clock += seconds;
    if (clock < 0) return;
    if (!std::exchange(hasBurst, true)) owed += static_cast<float>(recipe->burst);
    // At a rate of 30 and 60 updates a second, each update earns half a particle, so every second
    // one bears a particle. The remainder waits in owed.
    for (owed += recipe->rate * seconds; owed >= 1; --owed) particles.push_back(newParticle());

    if (clock < recipe->duration) return;
    // A looping emitter begins its next round at zero, so the burst is repeated but the delay is
    // not.
    emitting = loop;
    clock = 0;
    hasBurst = false;
}

Particles::Particle Particles::newParticle() {
    const auto within = [this](Vec2 range) { return glm::mix(range.x, range.y, random.range(0.0f, 1.0f)); };
    const Recipe& r = *recipe;
    Particle particle{.sprite = random.pick(r.sprites), .color = random.pick(r.colors)};
    particle.birthplace = owner().worldPosition();
    particle.position = heading(within({0, 360}));
    // The root spreads births evenly over the disc: a quarter of them fall within half the radius,
    // which is a quarter of the area. Without it they would crowd at the centre.
    particle.position *= r.radius * std::sqrt(within({0, 1}));
    particle.position += area * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
    particle.velocity = heading(within(r.direction));
    particle.velocity *= within(r.speed);
    particle.life = within(r.life);
    particle.size = within(r.size);
    particle.angle = within(r.angle);
    particle.spin = within(r.spin);
    return particle;
}

void Particles::draw(DrawList& list) {
    const Mat4& toWorld = owner().worldMatrix();
    for (const Particle& particle : particles) {
        // A particle with no life is still drawn once, since emit runs after the expired ones are
        // removed. It counts as finished, which avoids dividing by zero.
        const float progress = particle.life > 0 ? particle.age / particle.life : 1;
        const Color color = particle.color * tint * Color(1, 1, 1, sample(recipe->fade, progress));
        const Paint paint = list.paint(color, recipe->additive);
        const Picture picture(particle.sprite);

        // The size is that of the sprite's longer side.
        const Vec2 natural = particle.sprite ? particle.sprite->size : Vec2(1);
        const Vec2 size = natural / std::max(natural.x, natural.y) * particle.size * sample(recipe->grow, progress);
        const float motion = recipe->alignToMotion ? std::atan2(particle.velocity.y, particle.velocity.x) : 0;
        const Vec2 right = heading(particle.angle + glm::degrees(motion));
        const Vec2 up(-right.y, right.x);
        // World particles stay where they were born while the node moves on; the others travel
        // with it. The corners are transformed with w = 0, which applies the node's rotation and
        // scale but not its translation, so the origin has to supply that.
        const Vec3 origin = recipe->world ? particle.birthplace : Vec3(toWorld[3]);

        const auto corner = [&](Vec2 fraction) {
            const Vec2 reach = (fraction - 0.5f) * size;
            const Vec2 local = particle.position + right * reach.x + up * reach.y;
            return Corner{origin + Vec3(toWorld * Vec4(local, 0, 0)), picture.uvAt(fraction), paint};
        };
        list.worldQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, picture.texture);
    }
}

} // namespace Engine
