// The clips of an animator as read from markup, shared by all its copies.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Markup.h"
#include "Engine/tween/Ease.h"

namespace Engine {

struct Sprite;

struct ClipSet {
    /// `Move` and `Turn` add to the rest value; `Active` and `Sprite` step from key to key.
    enum class Property { Position, X, Y, Move, Rotation, Turn, Scale, Size, Alpha, Color, Fill, Active, Sprite };

    /// One property of one node, which any number of clips may drive.
    struct Channel {
        std::string node;
        Property property;
        std::string where;
    };

    struct Key {
        float time;
        /// For a sprite, x is its index in `sprites`.
        Vec4 value;
        Ease ease;
    };

    struct Track {
        std::vector<Key> keys;
        bool spline = false;
        bool stepped = false;

        /// `period` is the clip's length when it loops, so that a spline runs smoothly across the seam; else 0.
        Vec4 sample(float time, float period) const;
    };

    struct Event {
        float time;
        std::string name;
    };

    struct Clip {
        std::string name;
        float length = 0;
        float speed = 1;
        float blendSeconds = 0;
        bool loop = false;
        int next = -1;
        std::string speedParameter;
        /// By channel; a track without keys leaves its channel at rest.
        std::vector<Track> tracks;
        std::vector<Event> events;
    };

    /// Reads an `<Animator>`, or the shared file that its `src` names. Throws `ContentError`.
    static std::shared_ptr<const ClipSet> from(const Element& element);

    /// -1 when there is none.
    int indexOf(std::string_view clip) const;

    std::vector<Channel> channels;
    std::vector<Clip> clips;
    std::vector<const Sprite*> sprites;
    int defaultClip = -1;
};

} // namespace Engine
