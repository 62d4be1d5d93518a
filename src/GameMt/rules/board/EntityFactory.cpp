/*
 * Turns rows of the entity table into board pieces and recycles them. EntityCache::get is the way
 * to a piece: it takes a dead one of the kind from the pool and resets it, or has
 * EntityFactory::create build one from its row, with its view and, for a coalition, its members.
 * EntityCache::put hides a piece and files it under its kind. Map::entities owns whatever create
 * makes, so the pools hold bare pointers that must not outlive that list.
 */
#include "GameMt/rules/board/EntityFactory.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Templates.h"
#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/config/CfgEntity.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/Prefab.h"
#include "Ox/table/SimpleParsers.h"

namespace GameMt {

namespace {

/// Hit points for which a kind may name effects and sounds: "Hp0" to "Hp49".
constexpr int HpKeyCount = 50;
/// Of plain pieces, whose older ids are "General_1" and on.
constexpr int ColourCount = 5;
// Besides the leader, so a complete coalition lists five entities.
constexpr size_t CoalitionMemberCount = 4;

std::optional<int> hpOfKey(const std::string& key) {
    if (!key.starts_with("Hp")) return std::nullopt;
    const std::optional<int> hp = Engine::tryParseInt(key.substr(2));
    // The digit test turns away signs and blanks that a number parser may accept: "Hp7" gives 7,
    // while "Hp+7" and "Hp50" give nothing.
    if (hp && *hp >= 0 && *hp < HpKeyCount && key.substr(2).find_first_not_of("0123456789") == std::string::npos)
        return hp;
    return std::nullopt;
}

std::shared_ptr<const EntityPresentation::Effect> effectsOf(const Ox::Record& row) {
    // Kinds without effects share this one empty object, so the pointer is set for them too.
    static const auto none = std::make_shared<const EntityPresentation::Effect>();
    const std::string text = row.text("Effect", "");
    if (text.empty()) return none;
    auto effect = std::make_shared<EntityPresentation::Effect>();
    Ox::SimpleStringKvParser::parse(text, "\n", ":", [&](const std::string& key, const std::string& path) {
        // Each key is kept here, whatever its name, and a repeated one gathers its paths in order.
        // The hit point table below holds one path per number instead, so there the last line
        // wins.
        effect->data[key].push_back(path);
        if (const std::optional<int> hp = hpOfKey(key)) effect->hp[*hp] = path;
        if (key.starts_with("Die")) effect->die.push_back(path);
    });
    return effect;
}

std::shared_ptr<const EntityPresentation::Sound> soundsOf(const Ox::Record& row) {
    static const auto none = std::make_shared<const EntityPresentation::Sound>();
    const std::string text = row.text("Sound", "");
    if (text.empty()) return none;
    auto sound = std::make_shared<EntityPresentation::Sound>();
    Ox::SimpleStringKvParser::parse(text, "\n", ":", [&](const std::string& key, const std::string& clip) {
        if (const std::optional<int> hp = hpOfKey(key))
            sound->hp[*hp] = clip;
        else if (key.starts_with("Die"))
            sound->die.emplace().push_back(clip);
        else if (key == "GetHurt")
            sound->getHurt = clip;
    });
    return sound;
}

// Most columns pass the entity's present value as the fallback, so a blank one keeps the default
// of its component. It therefore expects a newly made entity.
void configTable(Entity& entity, const Ox::Record& row) {
    entity.fall.enabled = row.flag("canFall");
    entity.fall.enabledBevel = row.flag("canFallBevel", entity.fall.enabledBevel);
    const std::vector<std::string> ids = row.list("match");
    if (!ids.empty()) {
        entity.match.idMain = ids.front();
        // The main id is in the set as well, so a search of the set alone finds it.
        entity.match.ids.insert(ids.begin(), ids.end());
    }
    if (row.filled("swapRule")) entity.swap.type = row.choice<ComSwap::Type>("swapRule", ComSwap::TypeNames);
    // Both are set together so that a new piece starts at full strength; a blank column leaves 1
    // of 1.
    if (row.filled("HpMax")) entity.life.hp = entity.life.hpMax = row.integer("HpMax");
    entity.life.canBeHurt = row.flag("canBeHurt", entity.life.canBeHurt);
    entity.life.canBeHurtBySputter = row.flag("canBeHurtBySputter", entity.life.canBeHurtBySputter);
    entity.life.canBlockHurt = row.flag("canBlockHurt", entity.life.canBlockHurt);
    if (row.filled("skill")) entity.skill.type = row.choice<SkillType>("skill", SkillTypeNames);
    entity.presentation.canBePushed = row.flag("canBePush", entity.presentation.canBePushed);
    entity.presentation.hitAnim = row.flag("hitAnim", entity.presentation.hitAnim);
    entity.presentation.effect = effectsOf(row);
    entity.presentation.sound = soundsOf(row);
}

} // namespace

const std::map<std::string, std::string>& EntityFactory::idMapping() {
    static const std::map<std::string, std::string> aliases = [] {
        std::map<std::string, std::string> map{
            {"Pad", "Pad_001"},
            {"Pad2", "Pad_002"},
            {"Cover", "Cover_001"},
            {"Coalition4Cell", "FourCell_001"},
            {"Box", "Box_001"},
            {"Box2", "Box_002"},
            {"BombH_0", "BombH"},
            {"BombV_0", "BombV"},
            {"BombCross_0", "BombCross"},
            {"BombArea_0", "BombArea"},
            {"Gun_0", "Gun"},
        };
        // Adds "General_1" to "Base_1" up to "General_5" to "Base_5".
        for (int colour = 1; colour <= ColourCount; ++colour)
            map["General_" + std::to_string(colour)] = "Base_" + std::to_string(colour);
        return map;
    }();
    return aliases;
}

// One step only: the result is not looked up again, so an alias must point straight at a table id.
// An id that is no alias comes back unchanged.
std::string EntityFactory::mapped(const std::string& id) {
    const auto alias = idMapping().find(id);
    return alias == idMapping().end() ? id : alias->second;
}

// Gives null for a kind that the table lacks, before anything is added to the map. Calls itself
// for the members of a coalition, so one call can add several entities.
Entity* EntityFactory::create(const std::string& id) {
    const std::string kind = mapped(id);
    const Ox::RecordMap& table = CfgEntity::ins().items;
    const auto row = table.find(kind);
    if (row == table.end()) return nullptr;

    // The entity has its own allocation, so this reference holds while the nested calls below add
    // more entities to the list.
    Entity& entity = *Map::ins().entities.emplace_back(std::make_unique<Entity>());
    entity.kindId = kind;
    configTable(entity, row->second);
    if (BoardViews::ins().createView) BoardViews::ins().createView(entity, row->second.text("LoadPath", ""));
    // An empty list already marks the piece as a block of several cells; EntityDie tests whether
    // the list is there, not what it holds.
    if (entity.skill.type == SkillType::MultiCell_01) entity.cellsExpanded.emplace();
    if (entity.skill.type == SkillType::Coalition_01) {
        entity.coalition = std::make_shared<ComCoalition>();
        // The leader must go in first: EntityDie and Attack take the front member for it.
        entity.coalition->members.push_back(&entity);
        const std::vector<std::string> kinds = row->second.list("config");
        // An empty list is dealt with before the loop, where size() - 1 would wrap round to a huge
        // index.
        if (kinds.empty()) row->second.fail("config", "a coalition names the kinds of its four members");
        for (size_t i = 0; i < CoalitionMemberCount; ++i) {
            // The last kind named fills the remaining places: with A and B listed, the members are
            // A, B, B, B.
            Entity* member = create(kinds[std::min(i, kinds.size() - 1)]);
            if (!member) row->second.fail("config", "\"" + kinds[std::min(i, kinds.size() - 1)] + "\" is no kind");
            // The group is shared by leader and members, but it points back at them with bare
            // pointers, so no ownership cycle arises.
            member->coalition = entity.coalition;
            entity.coalition->members.push_back(member);
        }
    }
    return &entity;
}

Engine::NodeRef EntityFactory::getPretentationPrefab(const std::string& id) {
    const Ox::RecordMap& table = CfgEntity::ins().items;
    const auto row = table.find(mapped(id));
    // An unknown kind gives an empty reference, as does a row without a path in the overload
    // below.
    return row == table.end() ? Engine::NodeRef{} : getPretentationPrefab(row->second);
}

Engine::NodeRef EntityFactory::getPretentationPrefab(const Ox::Record& row) {
    const std::string path = row.text("LoadPath", "");
    return path.empty() ? Engine::NodeRef{} : Engine::Templates::get(path);
}

void EntityFactory::configNode(const Entity& entity) {
    [[maybe_unused]] const bool hasDeathEffect = Prefab::ins().effect.contains(entity.kindId + "_Die");
}

// Restores what play changes. The values from the table need no second reading, because a pool
// holds a single kind.
void EntityReset::exe(Entity& entity) {
    entity.life.hp = entity.life.hpMax;
    entity.skill.carried = entity.skill.swapEntity = nullptr;
    entity.match.lockCount = entity.fall.lockCount = entity.swap.lockCount = 0;
    presentation(entity);
}

// Undoes what animations may have left on the nodes. A piece without a root has nothing to
// restore, and the root's position is left as it was.
void EntityReset::presentation(Entity& entity) {
    const Engine::NodeRef& root = entity.presentation.root;
    if (!root) return;
    root->setActive(true);
    root->setScale(1.0f);
    root->setRotation(Engine::Vec3(0.0f));
    root->alpha = 1.0f;
    killTweens(entity);
    if (const Engine::NodeRef& main = entity.presentation.main) {
        main->setPosition(Engine::Vec3(0.0f));
        main->setRotation(Engine::Vec3(0.0f));
    }
}

// The passing jolts run on the picture, apart from the glides of the root.
void EntityReset::killTweens(const Entity& entity) {
    if (entity.presentation.root) Engine::killTweens(entity.presentation.root);
    if (entity.presentation.main) Engine::killTweens(entity.presentation.main);
}

EntityCache& EntityCache::ins() {
    static EntityCache cache;
    return cache;
}

// Pools go by the mapped kind, so an alias such as "Box" finds none and gets a newly made
// "Box_001".
Entity* EntityCache::get(const std::string& id) {
    const auto pool = data.find(id);
    if (pool == data.end() || pool->second.empty()) return EntityFactory::create(id);
    Entity* entity = pool->second.back();
    pool->second.pop_back();
    // The reset comes before the view hook, which thus receives a piece at full hit points with
    // its node active.
    EntityReset::exe(*entity);
    if (BoardViews::ins().reuseView) BoardViews::ins().reuseView(*entity);
    return entity;
}

void EntityCache::put(Entity& entity) {
    if (entity.presentation.root) entity.presentation.root->setActive(false);
    std::vector<Entity*>& pool = data[entity.kindId];
    // A piece filed twice would later be handed out twice and stand in two cells at once.
    if (std::ranges::find(pool, &entity) != pool.end()) {
        Engine::Log::warning("EntityCache 重复添加：{}", entity.kindId);
        return;
    }
    pool.push_back(&entity);
    // A glide still running would go on moving the hidden node, and could carry over into its next
    // use.
    EntityReset::killTweens(entity);
}

IdGen& IdGen::ins() {
    static IdGen ids;
    return ids;
}

} // namespace GameMt
