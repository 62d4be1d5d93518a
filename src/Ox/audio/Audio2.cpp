/*
 * Plays sound effects through a shared pool of sources, and music through one source per player.
 * Constructing either player runs Init::exe, which finds or builds the node tree and publishes it
 * in ManagerNode; sources are created below those nodes later, when a sound needs one. A play by
 * key asks the player's Request for a clip, then sets up a source and starts it. Init::Unit tears
 * the tree down, and the pool drops its dead sources at the next get.
 */
#include "Ox/audio/Audio2.h"

#include "Engine/scene/Scenes.h"

namespace Ox::Audio2 {

using namespace Engine;

namespace {

constexpr const char* RootName = "{Audio}";
constexpr const char* ItemName = "{Item}";

/// A tree torn down in this frame lingers until its end, but is gone for the players.
NodeRef findRoot() {
    for (const NodeRef& root : Scenes::roots())
        if (root->name == RootName && !root->isDestroyed()) return root;
    return nullptr;
}

} // namespace

void Init::exe() {
    NodeRef root = findRoot();
    if (!root) {
        root = Node::create(RootName);
        Scenes::keep(root);
    }
    ManagerNode::Root = root;
    ManagerNode::RootBackgroundMusic = createChild(root, "{BackgroundMusic}");
    ManagerNode::RootSound = createChild(root, "{Sound}");
}

NodeRef Init::createChild(const NodeRef& root, const std::string& name) {
    for (Node* child : root->childSpan())
        if (child->name == name) return child;
    return Node::create(name, root);
}

void Init::Unit() {
    if (ManagerNode::Root) ManagerNode::Root->destroy();
    ManagerNode::Root = ManagerNode::RootBackgroundMusic = ManagerNode::RootSound = nullptr;
}

SourceRef SoundCache::get() {
    // Sources die only with the whole tree.
    std::erase_if(sources, [](const SourceRef& source) { return !source; });
    // With A playing and B and C idle this picks B. A source counts as idle until it plays, so a
    // second get before that returns B again.
    for (const SourceRef& source : sources)
        if (!source->isPlaying()) return source;
    return createAudioSource();
}

SourceRef SoundCache::createAudioSource() {
    SourceRef source = Node::create(ItemName, ManagerNode::RootSound)->add<AudioSource>();
    sources.push_back(source);
    return source;
}

void SoundCache::stopAll() {
    for (const SourceRef& source : sources)
        if (source) source->stop();
}

SourceRef Sound::Play(const std::string& key) {
    // Checked here as well, so that Request does not run while disabled.
    if (!Enabled) return nullptr;
    // A copy, so that the callback can replace Request while it runs.
    const ClipRequest request = Request;
    const AudioClipRef clip = request ? request(key) : nullptr;
    return clip ? Play(clip) : nullptr;
}

SourceRef Sound::Play(const AudioClipRef& clip) {
    if (!Enabled) return nullptr;
    SourceRef source = cache.get();
    source->loop = false;
    source->volume = 1;
    source->pitch = 1;
    // Comes after the reset, so a reused source does not bring along its last loop, volume or
    // pitch; the clip is set afterwards and overwrites one chosen here.
    if (const auto adjust = OnUseAudioSource) adjust(source);
    source->clip = clip;
    source->play();
    return source;
}

void Sound::StopAll() { cache.stopAll(); }

BackgroundMusic::BackgroundMusic() {
    Init::exe();
    root = ManagerNode::RootBackgroundMusic;
}

SourceRef BackgroundMusic::Play(const std::string& key, bool loop) {
    if (!enabled) return nullptr;
    const ClipRequest request = Request;
    const AudioClipRef clip = request ? request(key) : nullptr;
    // Created on first use and then reused, so a new track takes the place of the old one.
    if (!source) source = Node::create(ItemName, root)->add<AudioSource>();
    source->stop();
    source->clip = clip;
    source->loop = loop;
    source->play();
    return source;
}

void BackgroundMusic::setEnabled(bool value) {
    enabled = value;
    if (!enabled && source) source->stop();
}

} // namespace Ox::Audio2
