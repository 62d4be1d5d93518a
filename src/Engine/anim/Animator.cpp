/*
 * Plays the clips of a `ClipSet` on the nodes of its owner's tree. `load` reads the clips and
 * binds each channel to a node; from then on `bindings[i]` belongs to `clips->channels[i]` and to
 * track `i` of a clip. Each `update` takes a pending trigger, moves the clock in `advance` and
 * lets `pose` write the values. Later changes of clip go through `begin`, which clears `posed` so
 * that the new clip reaches the nodes.
 */
#include "Engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/anim/ClipSet.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"

namespace Engine {

namespace {

using Property = ClipSet::Property;

bool isAdditive(Property property) { return property == Property::Move || property == Property::Turn; }
bool isStepped(Property property) { return property == Property::Active || property == Property::Sprite; }

// Single numbers are held in x, even for `Y`, and `writeProperty` takes them from there. A sprite
// reads as -1, which stands for no rest value, since real indices start at 0.
Vec4 readProperty(const Node& node, Property property) {
    switch (property) {
    case Property::Position:
    case Property::Move: return {node.anchoredPosition(), node.position().z, 0};
    case Property::X: return Vec4(node.anchoredPosition().x);
    case Property::Y: return Vec4(node.anchoredPosition().y);
    case Property::Rotation:
    case Property::Turn: return {node.rotation(), 0};
    case Property::Scale: return {node.scale(), 0};
    case Property::Size: return {node.size(), 0, 0};
    case Property::Alpha: return Vec4(node.alpha);
    case Property::Color: return node.get<Graphic>()->color;
    case Property::Fill: return Vec4(node.get<Image>()->fillAmount);
    case Property::Active: return Vec4(node.isActive());
    case Property::Sprite: return Vec4(-1);
    }
    return {};
}

void writeProperty(Node& node, Property property, Vec4 value, const ClipSet& clips) {
    switch (property) {
    case Property::Position:
    case Property::Move: node.setAnchoredPosition(Vec2(value)); return node.setZ(value.z);
    // X and Y each keep the other coordinate, so that two channels can move one node along both
    // axes.
    case Property::X: return node.setAnchoredPosition({value.x, node.anchoredPosition().y});
    case Property::Y: return node.setAnchoredPosition({node.anchoredPosition().x, value.x});
    case Property::Rotation:
    case Property::Turn: return node.setRotation(Vec3(value));
    case Property::Scale: return node.setScale(Vec3(value));
    case Property::Size: return node.setSize(Vec2(value));
    case Property::Active: return node.setActive(value.x != 0);
    case Property::Alpha: node.alpha = value.x; return;
    case Property::Color: node.get<Graphic>()->color = value; return;
    case Property::Fill: node.get<Image>()->fillAmount = value.x; return;
    case Property::Sprite:
        // A sprite has no rest value: the last one set stays.
        if (value.x >= 0) node.get<Image>()->sprite = clips.sprites[static_cast<size_t>(value.x)];
    }
}

// An empty name means the animator's own node. `tryFind` goes before the wider `search`; when both
// find nothing, the error tells where in the markup the channel was first named.
NodeRef resolve(Node& root, const ClipSet::Channel& channel) {
    if (channel.node.empty()) return &root;
    if (NodeRef found = root.tryFind(channel.node)) return found;
    if (NodeRef found = root.search(channel.node)) return found;
    throw ContentError(fmt::format("{}: {} has no node \"{}\"", channel.where, root.path(), channel.node));
}

} // namespace

void Animator::onAttach() {
    runEveryFrame();
    if (!clips) return;
    // A copy drives its own nodes, and keeps the rest values, which those nodes may no longer show.
    for (size_t i = 0; i < bindings.size(); ++i) bindings[i].node = resolve(owner(), clips->channels[i]);
    posed = false;
}

// A `default` on the element wins over the one in the set, so animators that share a file can
// start with different clips. Nothing is posed here: `posed` is still false, and the first
// `update` writes the starting pose.
void Animator::load(const Element& element) {
    clips = ClipSet::from(element);
    defaultClip = element.has("default") ? clips->indexOf(element.string("default")) : clips->defaultClip;
    if (defaultClip < 0 && !element.string("default").empty()) element.fail("there is no such default clip");
    bind();
    playing = startOf(defaultClip);
}

// Has to run before any clip is posed, because whatever the nodes hold at this moment becomes
// their rest value.
void Animator::bind() {
    for (const ClipSet::Channel& channel : clips->channels) {
        const NodeRef node = resolve(owner(), channel);
        const Vec4 rest = readProperty(*node, channel.property);
        bindings.push_back({node, rest, rest, rest});
    }
}

int Animator::require(std::string_view clip) const {
    const int index = clips ? clips->indexOf(clip) : -1;
    if (index < 0) Log::error("{} has no clip \"{}\"", owner().path(), clip);
    return index;
}

Animator::Playback Animator::startOf(int clip) const {
    return clip < 0 ? Playback() : Playback{.clip = clip, .loop = clips->clips[static_cast<size_t>(clip)].loop};
}

// `next` is taken by value because callers pass `queued`, which is cleared here. Blending starts
// from the values last written, so a clip that interrupts a blend continues from the mixed pose
// and does not jump.
void Animator::begin(Playback next, float blendSeconds) {
    playing = next;
    queued = {};
    blendLength = blendSeconds;
    blendTime = 0;
    posed = false;
    for (Binding& binding : bindings) binding.blendFrom = binding.shown;
}

void Animator::play(std::string_view clip) {
    if (const int index = require(clip); index >= 0) play(clip, startOf(index).loop);
}

// Drops a pending trigger, which would otherwise replace this clip at the next update. Posing at
// once makes the cut visible without waiting for that update.
void Animator::play(std::string_view clip, bool loop) {
    const int index = require(clip);
    if (index < 0) return;
    trigger = -1;
    begin({.clip = index, .loop = loop}, 0);
    pose();
}

// An unknown name stores -1 and so also drops a clip queued earlier.
void Animator::queue(std::string_view clip, bool loop) { queued = {.clip = require(clip), .loop = loop}; }

void Animator::setTrigger(std::string_view clip) { trigger = require(clip); }

void Animator::resetTrigger(std::string_view clip) {
    if (trigger >= 0 && clips->clips[static_cast<size_t>(trigger)].name == clip) trigger = -1;
}

// Replaces the old entry, so a name occurs once and `rate` can stop at the first match.
void Animator::setFloat(std::string_view name, float value) {
    std::erase_if(parameters, [&](const auto& parameter) { return parameter.first == name; });
    parameters.emplace_back(name, value);
}

bool Animator::has(std::string_view clip) const { return clips && clips->indexOf(clip) >= 0; }

std::optional<float> Animator::length(std::string_view clip) const {
    if (!has(clip)) return std::nullopt;
    return clips->clips[static_cast<size_t>(clips->indexOf(clip))].length;
}

std::vector<std::string> Animator::clipNames() const {
    std::vector<std::string> names;
    if (clips)
        for (const ClipSet::Clip& clip : clips->clips) names.push_back(clip.name);
    return names;
}

std::string_view Animator::current() const {
    return playing.clip < 0 ? std::string_view() : clips->clips[static_cast<size_t>(playing.clip)].name;
}

float Animator::currentSpeed() const {
    return playing.clip < 0 ? 1 : clips->clips[static_cast<size_t>(playing.clip)].speed;
}

// Needs a playing clip. With `speed` 2, a clip speed of 0.5 and a parameter of 3 the clock runs at
// 3 times real time; without a matching parameter it runs at 1.
float Animator::rate() const {
    const ClipSet::Clip& clip = clips->clips[static_cast<size_t>(playing.clip)];
    for (const auto& [name, value] : parameters)
        if (name == clip.speedParameter) return speed * clip.speed * value;
    return speed * clip.speed;
}

// Writes nothing to the nodes; the default clip's pose follows at the next update.
void Animator::onHide() {
    trigger = -1;
    if (clips) begin(startOf(defaultClip), 0);
}

void Animator::update(float seconds) {
    // The trigger is used up even when it is ignored. Only a looping clip ignores its own trigger;
    // one that does not loop starts again.
    if (const int wanted = std::exchange(trigger, -1); wanted >= 0 && !(wanted == playing.clip && playing.loop))
        begin(startOf(wanted), clips->clips[static_cast<size_t>(wanted)].blendSeconds);

    // The update in which the blend completes must pose too: it writes the final values at full
    // weight and releases channels that went back to rest.
    if (blendTime < blendLength) {
        blendTime += seconds;
        posed = false;
    }
    if (playing.clip >= 0) advance(seconds);
    if (!posed) pose();
}

void Animator::advance(float seconds) {
    // A finished clip holds its last pose and sends no further `onEnd`; only a queued clip moves
    // it on from here.
    if (playing.ended) {
        if (queued.clip >= 0) begin(queued, 0);
        return;
    }
    const ClipSet::Clip& clip = clips->clips[static_cast<size_t>(playing.clip)];
    // A negative rate counts as 0, so a clip never runs backwards. Events fire from `from` up to
    // but not including `to`: in a step from 0.4 to 0.5, an event at 0.5 waits for the next step.
    // The step that ends the clip has no such upper limit.
    const float from = playing.time, to = playing.time += seconds * std::max(rate(), 0.0f);
    const bool ends = to >= clip.length;
    // A clip without any keys does not change over time, so a pose already written can stand.
    posed &= std::ranges::all_of(clip.tracks, [](const ClipSet::Track& track) { return track.keys.empty(); });
    if (ends) finishClip();

    // Listeners come last, since they may start another clip.
    for (const ClipSet::Event& event : clip.events)
        if (event.time >= from && (event.time < to || ends)) onEvent.emit(event.name);
    // `clip` is still the one that ran out, though `finishClip` may have begun another.
    if (ends) onEnd.emit(clip.name);
}

void Animator::finishClip() {
    const ClipSet::Clip& clip = clips->clips[static_cast<size_t>(playing.clip)];
    if (playing.loop && queued.clip < 0) {
        // The overshoot is kept so that loops stay in time: at length 1, a clock of 1.1 goes on
        // from 0.1. A length of 0 must not reach `fmod`.
        playing.time = clip.length > 0 ? std::fmod(playing.time, clip.length) : 0;
        return;
    }
    playing.time = clip.length;
    playing.ended = true;
    // Writes the exact end values first, since the follower's blend starts from them. Posing can
    // also switch nodes off; should that lead to `onHide`, `ended` is false again and the check
    // below leaves the restarted default clip alone.
    pose();
    if (queued.clip >= 0)
        begin(queued, 0);
    else if (playing.ended && clip.next >= 0)
        begin(startOf(clip.next), clips->clips[static_cast<size_t>(clip.next)].blendSeconds);
}

// Writes the channels that have keys in the playing clip, and those an earlier clip left away from
// rest. Other channels are not touched, so other code may set those properties.
void Animator::pose() {
    posed = true;
    const ClipSet::Clip* clip = playing.clip < 0 ? nullptr : &clips->clips[static_cast<size_t>(playing.clip)];
    const float time = playing.time, period = clip && playing.loop ? clip->length : 0;
    // With a blend of 0.2 seconds, 0.1 seconds in gives a weight of 0.5: half the old pose, half
    // the new.
    const float weight = blendTime < blendLength ? eased(Ease::InOutSine, blendTime / blendLength) : 1;

    // Channels that go back to rest are written first, so that they never undo one that shares their property.
    for (const bool withKeys : {false, true}) {
        for (size_t i = 0; i < bindings.size(); ++i) {
            Binding& binding = bindings[i];
            const bool hasKeys = clip && !clip->tracks[i].keys.empty();
            if (hasKeys != withKeys || !(hasKeys || binding.driven) || !binding.node) continue;

            const Property property = clips->channels[i].property;
            Vec4 value = hasKeys ? clip->tracks[i].sample(time, period) : binding.rest;
            if (hasKeys && isAdditive(property)) value += binding.rest;
            // Stepped values switch at once, as there is nothing halfway between two sprite
            // indices or between on and off.
            if (weight < 1 && !isStepped(property)) value = glm::mix(binding.blendFrom, value, weight);
            binding.shown = value;
            // A channel without keys stays driven while it blends back; the first pose at full
            // weight writes its rest value and lets go of it.
            binding.driven = hasKeys || weight < 1;
            writeProperty(*binding.node, property, value, *clips);
        }
    }
}

} // namespace Engine
