// The restaurant's resources, and its two template libraries, which are filled once per process.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/scene/Node.h"

namespace Engine {
class AudioClip;
class Image;
} // namespace Engine

namespace GameSim {

/// Every load goes by resource path.
namespace ResMgr {
/// There is nothing to prepare: templates load when first used.
void init();
/// The template at a resource path such as "Game2/Misc/Role", not copied; none when there is none.
Engine::NodeRef getGo(std::string_view id);
std::shared_ptr<Engine::AudioClip> getAudioClip(std::string_view id);
} // namespace ResMgr

using TemplatesByName = std::unordered_map<std::string, Engine::NodeRef>;
using ImagesByName = std::unordered_map<std::string, Engine::Ref<Engine::Image>>;

/// Dishes, effects and the pictures the restaurant shows, from "Game2/Misc/PrefabMain".
struct Prefab {
    static Prefab& ins();
    void init();
    /// Adds every child of `root` under its name; a name met twice is a content error.
    static void parse(const Engine::NodeRef& root, TemplatesByName& dict);

    Engine::NodeRef root;
    bool initFlag = false;
    TemplatesByName food, effect;
    ImagesByName face, roleIcon, articlePreview, money, matchThree;
};

/// The people and what they carry, from "Game2/Misc/Role".
struct PrefabRole {
    static PrefabRole& ins();
    void init();

    /// By role id.
    TemplatesByName data;
    /// Props and marks, such as the walk trail "RoleMoveTrack".
    TemplatesByName addition;
    TemplatesByName effect;
};

} // namespace GameSim
