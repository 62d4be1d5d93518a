#include "Ox/extras/audio/Audio.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/scene/Scenes.h"

namespace Ox {

using namespace Engine;

void Audio::AudioSettings::UnloadAllAssetBundles() {
    for (const AssetBundleRef& bundle : AssetBundles)
        if (bundle) bundle->unload(true);
    AssetBundles.clear();
}

void Audio2::AudioResource::UnloadAllAssetBundles() {
    for (const auto& [name, bundle] : AssetBundles)
        if (bundle) bundle->unload(true);
    AssetBundles.clear();
}

Audio& Audio::Instance() {
    static Audio instance;
    return instance;
}

Audio::Audio() { tree(); }

const NodeRef& Audio::tree() {
    // The newer players share the name and may tear the tree down with theirs.
    if (!root || root->isDestroyed()) {
        root = Node::create("{Audio}");
        Scenes::keep(root);
    }
    return root;
}

void Audio::Play(const std::string& key) {
    if (!soundEnabled) return;
    if (AudioClipRef clip = GetAudioClip(key)) Play(clip);
}

void Audio::Play(const AudioClipRef& clip) {
    if (!soundEnabled || !clip) return;
    std::erase_if(sounds, [](const Ref<AudioSource>& source) { return !source; });
    auto idle = std::ranges::find_if(sounds, [](const Ref<AudioSource>& source) { return !source->isPlaying(); });
    Ref<AudioSource> source = idle != sounds.end() ? *idle : Node::create("{Sound}", tree())->add<AudioSource>();
    if (idle == sounds.end()) sounds.push_back(source);
    source->clip = clip;
    source->play();
}

void Audio::PlayBackground(const std::string& key, bool loop) {
    if (!musicEnabled) return;
    const AudioClipRef clip = GetAudioClip(key);
    if (!clip) return;
    if (!music) music = Node::create("{bg}", tree())->add<AudioSource>();
    music->stop();
    music->clip = clip;
    music->loop = loop;
    music->play();
}

void Audio::setMusicEnabled(bool value) {
    musicEnabled = value;
    if (!musicEnabled && music) music->stop();
}

AudioClipRef Audio::GetAudioClip(const std::string& key) const {
    const auto mapped = Settings.Mapping.find(key);
    if (mapped == Settings.Mapping.end()) return nullptr;
    const std::string& path = mapped->second;
    AudioClipRef clip;
    Log::guarded("loading a sound", [&] {
        if (Settings.Type == AudioSettings::SourceType::Resources) {
            if (AudioClip::exists(path)) clip = AudioClip::get(path);
            return;
        }
        for (const AssetBundleRef& bundle : Settings.AssetBundles) {
            const std::any asset = bundle ? bundle->load(path) : std::any();
            if (!asset.has_value()) continue;
            if (const auto* found = std::any_cast<AudioClipRef>(&asset)) clip = *found;
            return;
        }
    });
    return clip;
}

} // namespace Ox
