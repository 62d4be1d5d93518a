/*
 * Collects the restaurant's templates and pictures into maps keyed by node name, so that later
 * code finds them without walking the tree. Prefab takes named groups out of one template and
 * gives each its own map, storing nodes for some groups and Image components for others.
 * PrefabRole walks the groups of a second template and picks the map by group name. Both insert
 * through addUnique, and both guard their init so that filled maps are not filled again.
 */
#include "GameSim/world/scene/Prefab.h"

#include <string_view>

#include "Engine/audio/Audio.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Image.h"

namespace GameSim {

using Engine::NodeRef;

namespace ResMgr {

void init() {}

NodeRef getGo(std::string_view id) { return Engine::Templates::exists(id) ? Engine::Templates::get(id) : nullptr; }

std::shared_ptr<Engine::AudioClip> getAudioClip(std::string_view id) { return Engine::AudioClip::get(id); }

} // namespace ResMgr

namespace {

/// A group that the content lacks adds nothing.
template <class Visit>
void eachChild(const NodeRef& root, std::string_view group, Visit visit) {
    if (!root) return;
    if (const NodeRef found = root->tryFind(group))
        for (const NodeRef& child : found->children()) visit(child);
}

template <class Map, class Value>
void addUnique(Map& map, const NodeRef& child, Value value) {
    // emplace leaves an existing entry alone, so the first child of a name wins and a later one is
    // only logged.
    if (!map.emplace(child->name, std::move(value)).second)
        Engine::Log::error("the template \"{}\" is listed twice", child->path());
}

void parseImages(const NodeRef& root, std::string_view group, ImagesByName& dict) {
    eachChild(root, group, [&](const NodeRef& child) { addUnique(dict, child, child->get<Engine::Image>()); });
}

} // namespace

Prefab& Prefab::ins() {
    static Prefab prefab;
    return prefab;
}

void Prefab::parse(const NodeRef& root, TemplatesByName& dict) {
    for (const NodeRef& child : root->children()) addUnique(dict, child, child);
}

void Prefab::init() {
    if (initFlag) return;
    // Set before the lookup, so a missing template is not looked for again: later calls return at
    // once and the maps stay empty.
    initFlag = true;
    root = ResMgr::getGo("Game2/Misc/PrefabMain");
    if (!root) return;
    // parse uses its root unchecked, so the group is tested here; the picture groups below get the
    // same test inside eachChild.
    if (const NodeRef group = root->tryFind("Food")) parse(group, food);
    if (const NodeRef group = root->tryFind("Effect")) parse(group, effect);
    parseImages(root, "Face", face);
    parseImages(root, "RoleIcon", roleIcon);
    parseImages(root, "MoneyIcon", money);
    parseImages(root, "MatchThree", matchThree);
    parseImages(root, "ArticlePreview", articlePreview);
}

PrefabRole& PrefabRole::ins() {
    static PrefabRole prefab;
    return prefab;
}

void PrefabRole::init() {
    // The filled map is the guard: a call that finds no template leaves data empty, and the next
    // call looks again.
    if (!data.empty()) return;
    const Engine::Stopwatch watch;
    const NodeRef roles = ResMgr::getGo("Game2/Misc/Role");
    if (!roles) return;
    Engine::Log::info("载入Role预制耗时：{}", watch.milliseconds());
    for (const NodeRef& group : roles->children()) {
        // A group of any other name goes to data, so children of several such groups share one map
        // and need distinct names.
        TemplatesByName& into = group->name == "Addition" ? addition : group->name == "Effect" ? effect : data;
        for (const NodeRef& child : group->children()) addUnique(into, child, child);
    }
}

} // namespace GameSim
