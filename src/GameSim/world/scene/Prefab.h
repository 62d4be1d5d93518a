// The restaurant's resources, and its two template libraries, which are filled once per process.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Engine.h"

namespace Engine {
class AudioClip;
}

namespace GameSim {

using namespace Engine;

namespace ResMgr {
/// The template at a resource path, or none.
NodeRef getGo(std::string_view id);
std::shared_ptr<AudioClip> getAudioClip(std::string_view id);
} // namespace ResMgr

using TemplatesByName = std::unordered_map<std::string, NodeRef>;
using ImagesByName = std::unordered_map<std::string, Ref<Image>>;

struct Prefab {
    static Prefab& ins();
    void init();
    /// Adds every child of `group` under its name.
    static void parse(const NodeRef& group, TemplatesByName& dict);

    NodeRef root;
    TemplatesByName food, effect;
    ImagesByName face, roleIcon, articlePreview, money, matchThree;
};

struct PrefabRole {
    static PrefabRole& ins();
    void init();

    /// By role id.
    TemplatesByName data;
    /// Props and marks.
    TemplatesByName addition;
    TemplatesByName effect;
};

} // namespace GameSim
