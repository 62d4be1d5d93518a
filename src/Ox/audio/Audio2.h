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

namespace ManagerNode {
inline Engine::NodeRef Root, RootBackgroundMusic, RootSound;
}

namespace Init {
/// Makes sure that the tree exists.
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

private:
    std::vector<SourceRef> sources;
};

class Sound {
public:
    Sound() { Init::exe(); }

    /// The source, which the caller may adjust; none while disabled or without a clip.
    SourceRef Play(const std::string& key);
    SourceRef Play(const Engine::AudioClipRef& clip);
    /// Silences the effects of every player, since they share their sources.
    static void StopAll();

    bool Enabled = true;
    ClipRequest Request;
    /// Adjusts a source before it plays.
    std::function<void(const SourceRef&)> OnUseAudioSource;

private:
    static inline SoundCache cache;
};

class BackgroundMusic {
public:
    BackgroundMusic() { Init::exe(); }

    /// Replaces the running track. None while disabled.
    SourceRef Play(const std::string& key, bool loop);
    bool Enabled() const { return enabled; }
    /// Disabling stops the track; enabling starts none.
    void setEnabled(bool value);

    ClipRequest Request;

private:
    bool enabled = true;
    SourceRef source;
};

} // namespace Ox::Audio2
