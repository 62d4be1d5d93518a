// The keyframe player over a node tree. It serves UI states, effects and skeletons alike, and is not a tween.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Signal.h"
#include "Engine/scene/Component.h"

namespace Engine {

struct ClipSet;

/// A state is a clip of the same name. Whatever the playing clip has no track for returns to its rest value.
class Animator : public Copyable<Animator> {
public:
    /// Cuts to the start of a clip, also the one that is playing. An unknown name is logged as an error.
    void play(std::string_view clip);
    /// As `play`, but looping or not whatever the clip says.
    void play(std::string_view clip, bool loop);
    /// Plays `clip` when the present one next ends.
    void queue(std::string_view clip, bool loop);
    /// Blends into the clip of this name at the next update; a looping clip that is playing just goes on.
    void setTrigger(std::string_view clip);
    void resetTrigger(std::string_view clip);
    /// A clip with `speedParam="name"` has its speed multiplied by this.
    void setFloat(std::string_view name, float value);

    bool has(std::string_view clip) const;
    /// Seconds at speed 1, or nothing for an unknown clip.
    std::optional<float> length(std::string_view clip) const;
    /// The names of its clips, in the order they are written.
    std::vector<std::string> clipNames() const;
    /// The name of the playing clip; empty when there is none.
    std::string_view current() const;
    /// The playing clip's own speed, without `speed` and parameters.
    float currentSpeed() const;

    float speed = 1;
    /// A clip reached its end; a looping one does so every round.
    Signal<const std::string&> onEnd;
    /// An `<event>` of the playing clip was passed.
    Signal<const std::string&> onEvent;

    void onAttach() override;
    void load(const Element& element) override;
    void update(float seconds) override;
    /// A hidden animator starts over from its default clip.
    void onHide() override;

private:
    struct Playback {
        int clip = -1;
        float time = 0;
        bool loop = false;
        bool ended = false;
    };
    /// A channel of the clips, tied to a node of this tree.
    struct Binding {
        NodeRef node;
        Vec4 rest{0};
        Vec4 blendFrom{0};
        Vec4 shown{0};
        /// Whether the node holds a value of ours that is not the rest value.
        bool driven = false;
    };

    int require(std::string_view clip) const;
    Playback startOf(int clip) const;
    void begin(Playback next, float blendSeconds);
    void bind();
    void finishClip();
    void advance(float seconds);
    void pose();
    float rate() const;

    std::shared_ptr<const ClipSet> clips;
    std::vector<Binding> bindings;
    int defaultClip = -1;
    Playback playing, queued;
    int trigger = -1;
    float blendLength = 0, blendTime = 0;
    bool posed = false;
    std::vector<std::pair<std::string, float>> parameters;
};

} // namespace Engine
