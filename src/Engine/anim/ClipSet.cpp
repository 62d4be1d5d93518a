/*
 * Turns an animator's markup into a `ClipSet` and computes the value of a track at a given time.
 * `ClipSet::from` either reads the element itself or fetches a shared file by its `src`.
 * `ClipReader` reads all clips first, collecting channels and sprites on the way, and then fits
 * the clips to the complete channel list. Afterwards the set is const, and only `indexOf` and
 * `Track::sample` work on it.
 */
#include "Engine/anim/ClipSet.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/NodeBuilder.h"

namespace Engine {

namespace {

using Property = ClipSet::Property;

constexpr float DefaultBlendSeconds = 0.15f;

// One `<track>` may carry several of these attributes; each becomes a track of its own, with its
// own channel.
constexpr std::pair<std::string_view, Property> Properties[] = {
    {"pos", Property::Position},  {"x", Property::X},         {"y", Property::Y},         {"move", Property::Move},
    {"rot", Property::Rotation},  {"turn", Property::Turn},   {"scale", Property::Scale}, {"size", Property::Size},
    {"alpha", Property::Alpha},   {"color", Property::Color}, {"fill", Property::Fill},   {"active", Property::Active},
    {"sprite", Property::Sprite},
};

class ClipReader {
public:
    ClipSet read(const Element& animator) {
        for (const Element& clip : animator.children) readClip(clip);
        // Waits until all clips are read: a later clip may add channels, and `next` may name a
        // later clip. If the first clip knew 2 channels and the set ends with 5, it gets 3 empty
        // tracks. Clip `i` comes from child `i`, since each child adds exactly one clip.
        for (size_t i = 0; i < set.clips.size(); ++i) {
            set.clips[i].tracks.resize(set.channels.size());
            set.clips[i].next = clipNamedBy(animator.children[i], "next");
            animator.children[i].rejectUnread();
        }
        set.defaultClip = clipNamedBy(animator, "default");
        return std::move(set);
    }

    // Gives the clip's index, or -1 when no clip is named. A name that matches no clip is an
    // error, so this must not be called before all clips are read.
    int clipNamedBy(const Element& element, std::string_view attribute) const {
        const std::string name = element.string(attribute);
        if (!name.empty() && set.indexOf(name) < 0) element.fail(fmt::format("there is no clip \"{}\"", name));
        return set.indexOf(name);
    }

private:
    void readClip(const Element& element) {
        if (element.tag != "clip") element.fail("an animator holds only <clip> elements");
        ClipSet::Clip clip;
        clip.name = element.required("name");
        // Clips are found by name and `indexOf` stops at the first match, so a second one could
        // never be played.
        if (set.indexOf(clip.name) >= 0) element.fail(fmt::format("\"{}\" is there twice", clip.name));
        for (const Element& child : element.children) {
            if (child.tag == "track")
                readTracks(child, clip);
            else if (child.tag == "event")
                clip.events.push_back({child.number("time"), child.required("name")});
            else
                child.fail("a clip holds only <track> and <event> elements");
            child.rejectUnread();
        }
        // By default a clip lasts until its latest key: tracks ending at 0.4 and 0.6 give 0.6.
        // Events do not stretch it, and a written length wins even when it is shorter.
        clip.length = element.number("length", clip.length);
        clip.speed = element.number("speed", 1);
        clip.blendSeconds = element.number("blend", DefaultBlendSeconds);
        clip.loop = element.flag("loop");
        clip.speedParameter = element.string("speedParam");
        set.clips.push_back(std::move(clip));
    }

    void readTracks(const Element& element, ClipSet::Clip& clip) {
        const std::string node = element.string("node");
        const std::string easeName = element.string("ease", "InOutSine");
        for (const auto& [attribute, property] : Properties) {
            if (!element.has(attribute)) continue;
            ClipSet::Track track;
            track.spline = easeName == "Spline";
            track.stepped = property == Property::Active || property == Property::Sprite;
            // A spline shapes the motion itself, so its keys run linearly unless a key names its
            // own ease.
            const Ease ease = track.spline ? Ease::Linear : readEase(element, easeName);
            for (const std::string& key : splitNonEmpty(element.string(attribute)))
                track.keys.push_back(readKey(element, key, property, ease));
            if (track.keys.empty()) continue;
            // Equal times pass, and make the value jump there. `sample` relies on this order to
            // find its pair of keys.
            if (!std::ranges::is_sorted(track.keys, {}, &ClipSet::Key::time))
                element.fail(fmt::format("the keys of {} go back in time", attribute));

            clip.length = std::max(clip.length, track.keys.back().time);
            const size_t channel = channelFor(node, property, element);
            // `channelFor` may just have added a channel, so this clip's list must grow before it
            // is indexed.
            clip.tracks.resize(set.channels.size());
            clip.tracks[channel] = std::move(track);
        }
    }

    static Ease readEase(const Element& element, const std::string& name) {
        const auto ease = easeNamed(name);
        if (!ease) element.fail(fmt::format("there is no ease \"{}\"", name));
        return *ease;
    }

    // A key is "time:value" or "time:value:ease", and a lone value sits at time 0: "5" is read as
    // "0:5". The ease shapes the way to this key from the one before.
    ClipSet::Key readKey(const Element& element, const std::string& text, Property property, Ease ease) {
        std::vector<std::string> fields = split(text, ':');
        if (fields.size() == 1) fields.insert(fields.begin(), "0");
        const auto time = tryParseFloat(fields[0]);
        const auto value = readValue(fields[1], property);
        if (!time || !value || fields.size() > 3) element.fail(fmt::format("\"{}\" is not a key", text));
        return {*time, *value, fields.size() == 3 ? readEase(element, fields[2]) : ease};
    }

    std::optional<Vec4> readValue(const std::string& text, Property property) {
        if (property == Property::Color) return tryParseColor(text);
        if (property == Property::Sprite) {
            // The key holds the sprite's place in the set's list as a float, which `Animator`
            // turns back into an index.
            set.sprites.push_back(Sprites::get(text));
            return Vec4(static_cast<float>(set.sprites.size() - 1));
        }
        if (const auto truth = tryParseBool(text); truth && property == Property::Active) return Vec4(*truth);

        const std::vector<float> n = tryParseNumbers(text).value_or(std::vector<float>());
        const bool isAngle = property == Property::Rotation || property == Property::Turn;
        switch (n.size()) {
        // One number fills what the property needs: "90" as a rotation is (0, 0, 90), "2" as a
        // scale is (2, 2, 2), and "5" as a position is (5, 5, 0). Properties with a single value
        // use only x.
        case 1: return isAngle ? Vec4(0, 0, n[0], 0) : Vec4(n[0], n[0], property == Property::Scale ? n[0] : 0, 0);
        // Two numbers leave the depth of a scale at 1, so it is not flattened to 0.
        case 2: return Vec4(n[0], n[1], property == Property::Scale ? 1 : 0, 0);
        case 3: return Vec4(n[0], n[1], n[2], 0);
        default: return std::nullopt;
        }
    }

    // Clips that drive the same property of the same node share a channel, which lets one clip
    // take over from another. Nodes are compared as written, so two spellings of one node make two
    // channels.
    size_t channelFor(const std::string& node, Property property, const Element& element) {
        for (size_t i = 0; i < set.channels.size(); ++i)
            if (set.channels[i].node == node && set.channels[i].property == property) return i;
        set.channels.push_back({node, property, element.where});
        return set.channels.size() - 1;
    }

    ClipSet set;
};

/// The change per second with which a spline passes key `i`.
Vec4 slopeAt(const std::vector<ClipSet::Key>& keys, size_t i, float period) {
    // Needs at least two keys, which `sample` ensures by asking only between two of them. An inner
    // key takes the slope between its neighbours: with values 0, 4 and 6 at times 0, 1 and 3, the
    // middle slope is 6 / 3 = 2.
    const size_t last = keys.size() - 1;
    const bool atEnd = i == 0 || i == last;
    // Without a loop a spline starts and ends at rest.
    if (atEnd && period <= 0) return Vec4(0);
    // In a loop the first and last key count as one point, with the same slope on both sides of
    // the seam. Values 0, 1 and 3 at times 0, 1 and 2 with a period of 2 rise by 1 + 2 over 1 + 2
    // - 1 seconds, which is 1.5.
    const Vec4 rise = atEnd ? keys[1].value - keys[0].value + keys[last].value - keys[last - 1].value
                            : keys[i + 1].value - keys[i - 1].value;
    const float run = atEnd ? keys[1].time + period - keys[last - 1].time : keys[i + 1].time - keys[i - 1].time;
    return run > 0 ? rise / run : Vec4(0);
}

} // namespace

// Needs at least one key. Before the first key its value holds, and from the last key on the last
// value does.
Vec4 ClipSet::Track::sample(float time, float period) const {
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    if (next == 0) return keys.front().value;
    if (next == keys.size() || stepped) return keys[next - 1].value;

    const Key &a = keys[next - 1], &b = keys[next];
    // `a` is at or before `time` and `b` after it, so `span` is above 0 even where keys share a
    // time. Linear keys of 0 at 0 and 10 at 2 give t = 0.25 and a value of 2.5 at time 0.5.
    const float span = b.time - a.time, t = eased(b.ease, (time - a.time) / span);
    if (!spline) return a.value + (b.value - a.value) * t;
    // A cubic Hermite curve: the bend is 0 at both keys, so the curve passes through them, and
    // `span` turns slopes per second into slopes per segment.
    const Vec4 bend = slopeAt(keys, next - 1, period) * (1 - t) - slopeAt(keys, next, period) * t;
    return a.value + (b.value - a.value) * (t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}

std::shared_ptr<const ClipSet> ClipSet::from(const Element& element) {
    if (!element.has("src")) return std::make_shared<ClipSet>(ClipReader().read(element));

    static std::map<std::string, std::shared_ptr<const ClipSet>> shared;
    const std::string path = element.string("src");
    // The reference stays valid if the loaded file names a further `src`, since inserting into a
    // `std::map` moves no entries. If loading throws, the entry stays null and the next request
    // tries again.
    auto& set = shared[path];
    // The suffix is added to the whole joined path, as `/` binds tighter than `+=`: "hero" becomes
    // "anim/hero.xml" in the shipped folder.
    if (!set) set = from(shippedMarkup().load(Files::shippedFolder() / "anim" / path += ".xml"));
    return set;
}

int ClipSet::indexOf(std::string_view clip) const {
    const auto found = std::ranges::find(clips, clip, &Clip::name);
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

} // namespace Engine
