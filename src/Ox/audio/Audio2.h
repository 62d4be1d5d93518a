// The players of sound effects and of music. Their sources hang under one node that outlives scenes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/audio/Audio.h"
#include "Engine/scene/Node.h"

namespace Ox::Audio2 {

using SourceRef = Engine::Ref<Engine::AudioSource>;
using ClipRequest = std::function<Engine::AudioClipRef(const std::string& key)>;

/// "{Audio}", kept across scenes, and its children "{BackgroundMusic}" and "{Sound}". Each source has a node "{Item}".
namespace ManagerNode {
inline Engine::NodeRef Root, RootBackgroundMusic, RootSound;
}

namespace Init {
/// Makes sure that the tree exists; the second call finds it and changes nothing.
void exe();
/// The direct child of that name, created when missing.
Engine::NodeRef createChild(const Engine::NodeRef& root, const std::string& name);
/// Destroys the tree.
void Unit();
} // namespace Init

/// Grows to the largest number of sounds that ever played at once.
class SoundCache {
public:
    /// The oldest source that is not playing, or a new one.
    SourceRef get();
    SourceRef createAudioSource();
    void stopAll();

private:
    std::vector<SourceRef> sources;
};

class Sound {
public:
    Sound() { Init::exe(); }

    /// The source, reset to play once at full volume and pitch, which the caller may adjust further; none while
    /// disabled or without a clip.
    SourceRef Play(const std::string& key);
    SourceRef Play(const Engine::AudioClipRef& clip);
    /// Silences the effects of every player, since they share their sources.
    static void StopAll();

    bool Enabled = true;
    ClipRequest Request;
    /// Adjusts a source before it plays, after the reset.
    std::function<void(const SourceRef&)> OnUseAudioSource;

private:
    static inline SoundCache cache;
};

class BackgroundMusic {
public:
    BackgroundMusic();

    /// Replaces the running track; a key that yields no clip leaves the source silent. None while disabled.
    SourceRef Play(const std::string& key, bool loop);
    bool Enabled() const { return enabled; }
    /// Disabling stops the track; enabling starts none.
    void setEnabled(bool value);

    ClipRequest Request;

private:
    bool enabled = true;
    Engine::NodeRef root;
    SourceRef source;
};

} // namespace Ox::Audio2
