// The older player of sound effects and music, finding clips by key in the built-in resources or in asset bundles.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/audio/Audio.h"
#include "Engine/scene/Node.h"
#include "Ox/extras/data/AssetBundle.h"

namespace Ox {

class Audio {
public:
    struct AudioSettings {
        enum class SourceType { Resources = 0, AssetBundle = 1 };

        /// Unloads every bundle with what was loaded from it, and forgets them.
        void UnloadAllAssetBundles();

        SourceType Type = SourceType::Resources;
        /// Searched in order; the caller loads them.
        std::vector<AssetBundleRef> AssetBundles;
        /// Sound key to asset path.
        std::map<std::string, std::string> Mapping;
    };

    /// Made on first use, with the scene object "{Audio}" that outlives scenes.
    static Audio& Instance();

    void Play(const std::string& key);
    /// On the first effect source that is not playing; a new one when all are.
    void Play(const Engine::AudioClipRef& clip);
    void PlayBackground(const std::string& key, bool loop);

    bool SoundEnabled() const { return soundEnabled; }
    /// Only gates later plays.
    void setSoundEnabled(bool value) { soundEnabled = value; }
    bool MusicEnabled() const { return musicEnabled; }
    /// Disabling stops the music; enabling starts none.
    void setMusicEnabled(bool value);

    AudioSettings Settings;

private:
    Audio();
    Engine::AudioClipRef GetAudioClip(const std::string& key) const;
    /// "{Audio}", made again when something destroyed it.
    const Engine::NodeRef& tree();

    bool soundEnabled = true;
    Engine::NodeRef root;
    bool musicEnabled = true;
    Engine::Ref<Engine::AudioSource> music;
    std::vector<Engine::Ref<Engine::AudioSource>> sounds;
};

namespace Audio2 {

/// Asset bundles by name.
struct AudioResource {
    /// Unloads every bundle with what was loaded from it, and forgets them.
    void UnloadAllAssetBundles();

    std::map<std::string, AssetBundleRef> AssetBundles;
};

} // namespace Audio2

} // namespace Ox
