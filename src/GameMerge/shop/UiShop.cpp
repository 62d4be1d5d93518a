/*
 * Builds the shop panel from two lists of rows made by copying a hidden template. The emitter list
 * comes straight from the config, while the other is read back from the settings or drawn by
 * weight and stored. A buy click pays through MoneyHelper first and only then puts the id in
 * EntityQueue. A watched video leads to redraw, which replaces the drawn list, counts the day's
 * quota down and stores both.
 */
#include "GameMerge/shop/UiShop.h"

#include <fmt/core.h>

#include <algorithm>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"
#include "GameMerge/config/MergeLines.h"
#include "GameMerge/detail/UiEntityInfo.h"
#include "GameMerge/detail/UiEntityLink.h"
#include "GameMerge/shop/EntityQueue.h"
#include "GameMerge/shop/MoneyHelper.h"
#include "GameMerge/ui/Panels.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"
#include "Ox/data/DataPersist.h"
#include "Ox/frame/FrameHooks.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/util/WeightRandom.h"

namespace GameMerge {
namespace {

void track(std::string_view label) { Common::Tracking::ins().ev("Merge_Ui", "UiShop", label); }

// Flattens the rows and drops empty pieces, so the comma that listSave leaves at the end adds no
// id: "a,b," gives a and b.
std::vector<std::string> splitIds(std::string_view text) {
    std::vector<std::string> ids;
    for (const auto& row : Ox::SimpleGridParser::parse(text, "\n", ","))
        for (const std::string& id : row)
            if (!id.empty()) ids.push_back(id);
    return ids;
}

} // namespace

void UiShopItem::init(Engine::NodeRef node) {
    UiEntity::init(std::move(node));
    price = btn->node()->find("Cost")->firstBelow<Engine::Text>();
    root->find("Info")->onClick([this] {
        // A path of one entry is only the item itself, so it opens the link panel only if
        // EntityFormInfo has something for it.
        const bool hasLine = EntityMergePath::getPath(idEntity).size() > 1 || EntityFormInfo::get(idEntity);
        if (hasLine)
            UiEntityLink::create(UiMain::ins().root)->refresh(idEntity);
        else
            UiEntityInfo::create(UiMain::ins().root)->show(idEntity);
    });
}

void UiShopItem::refreshCost() const { price->setText(cfg.cost); }

void UiShopList::init(Engine::NodeRef node) {
    root = std::move(node);
    pfItem = root->find("Item");
    pfItem->setActive(false);
}

void UiShopList::refresh(const std::vector<CfgShop::Item>& list) {
    const Engine::NodeRef parent = pfItem->parent();
    for (const Engine::NodeRef& child : parent->children())
        if (child != pfItem) child->detachAndDestroy();
    items.clear();
    // Rows are kept by address once bound, since their buttons call them.
    items.reserve(list.size());
    for (const CfgShop::Item& entry : list) {
        const Engine::NodeRef node = pfItem->copy(parent);
        // Named for its item, so that each row can be told from the others.
        node->name = entry.idEntity;
        node->setActive(true);
        // The record is made in place before anything is bound, because init captures its address
        // for the "Info" button and the buy handler keeps a reference to it.
        UiShopItem& item = items.emplace_back();
        item.init(node);
        item.idEntity = entry.idEntity;
        item.cfg = entry;
        item.refreshIcon();
        item.refreshCost();
        item.btn->onClick.add([&item] { onClick_Buy(item); });
    }
}

void UiShopList::onClick_Buy(const UiShopItem& item) {
    track("ItemBtnBuyClick_Id_" + item.idEntity);
    // On a refusal money3Sub has already told the player, so nothing is queued. The click was
    // tracked before this, so refused purchases count there too.
    if (!MoneyHelper::money3Sub(item.cfg.cost)) return;
    UiMain::ins().money3.refresh();
    Sound::buy();
    EntityQueue::enqueue(item.idEntity);
}

// The limits are set here, before init() reads the stored count over them. A cd of 0 asks for no
// pause between two redraws.
UiShopNormal::UiShopNormal() {
    dailyCount.countMax = RefreshesPerDay;
    dailyCount.cd = 0;
}

void UiShopNormal::init(Engine::NodeRef node) {
    root = std::move(node);
    btnRefresh = root->get<Engine::Button>("btnRefresh");
    btnRefresh->onClick.add([this] { onClick_RefreshList(); });
    refreshLimit = btnRefresh->node()->get<Engine::Text>("Limit");
    refreshLimit->setText("");
    cdCountdown = root->get<Engine::Text>("Title/Cd");
    cdCountdown->setText("");
    shopList.init(root->find("List"));
    init();
    refreshUi();
}

void UiShopNormal::init() {
    const std::string stored = Ox::DataPersist::getString(CountKey);
    if (!stored.empty()) dailyCount.unserialize(stored);
    dailyCount.updateData();
    // A list that was stored and is still complete is kept, so reopening the shop does not change
    // the offer; otherwise a new one is drawn and stored at once.
    if (!listLoad()) refreshList();
}

bool UiShopNormal::listLoad() {
    const std::string stored = Ox::DataPersist::getString(ListKey);
    if (stored.empty()) return false;
    std::vector<CfgShop::Item> known;
    // Only ids are stored; cost and weight come from the current config, and ids it no longer has
    // are dropped.
    for (const std::string& id : splitIds(stored))
        if (const auto found = CfgShop::normal.find(id); found != CfgShop::normal.end()) known.push_back(found->second);
    // One lost id is enough to give up the whole list: with six stored and one unknown, five
    // remain and the caller draws six new ones.
    if (static_cast<int>(known.size()) < Drawn) return false;
    shopList.refresh(known);
    return true;
}

void UiShopNormal::refreshList() {
    shopList.refresh(getListData(Drawn));
    listSave();
}

std::vector<CfgShop::Item> UiShopNormal::getListData(int n) {
    std::vector<CfgShop::Item> pool;
    for (const auto& [id, item] : CfgShop::normal) pool.push_back(item);
    std::vector<CfgShop::Item> drawn;
    Ox::WeightRandom chance;
    for (int i = 0; i < n; ++i) {
        // The chances are rebuilt in each round from what is left in the pool. With weights 10, 30
        // and 60, once the 60 is drawn the other two stand at 10 to 30, or one in four against
        // three in four.
        chance.reset();
        for (const CfgShop::Item& item : pool) chance.add(item.idEntity, item.weight);
        const std::optional<std::string> id = chance.extract();
        // With nothing left to draw the round is skipped, so a config of four items gives a list
        // of four.
        if (!id) continue;
        const auto found =
            std::find_if(pool.begin(), pool.end(), [&](const CfgShop::Item& item) { return item.idEntity == *id; });
        drawn.push_back(*found);
        // Taking the item out of the pool is what keeps it from being drawn twice; it was copied
        // to the result first.
        pool.erase(found);
    }
    return drawn;
}

void UiShopNormal::listSave() const {
    std::string ids;
    for (const UiShopItem& item : shopList.items) ids += item.idEntity + ",";
    Ox::DataPersist::setString(ListKey, ids);
    Ox::DataPersist::save();
}

void UiShopNormal::refreshUi() const {
    btnRefresh->interactable = dailyCount.countCurrent > 0;
    refreshLimit->setText(fmt::format("{}/{}", dailyCount.countCurrent, dailyCount.countMax));
}

void UiShopNormal::onClick_RefreshList() {
    // The quota is not touched here but in redraw, so a click whose video gives no result costs
    // none of the day's ten.
    track("RefreshList");
    // The video ends seconds later; a shop closed by then draws nothing.
    Common::Ad::ins().showVideo([this, alive = root] {
        if (alive) redraw();
    });
}

void UiShopNormal::redraw() {
    refreshList();
    dailyCount.subCount();
    Ox::DataPersist::setString(CountKey, dailyCount.serialize());
    Ox::DataPersist::save();
    // Comes last, since the label and the button read the count just lowered: "7/10" becomes
    // "6/10", and at 0 the button goes dead.
    refreshUi();
}

Engine::Ref<UiShop> UiShop::create(const Engine::NodeRef& parent) { return createPanel<UiShop>(parent); }

void UiShop::init(Engine::NodeRef node) {
    root = std::move(node);
    popup.Init(root).setDestroyIfClose();
    popup.Show();
    track("Show");
    const Engine::NodeRef content = root->find("sv/Viewport/Content");
    shopEmitter.init(content->find("Emitter/List"));
    shopEmitter.refresh(CfgShop::emitter);
    shopNormal.init(content->find("Normal"));
    // Runs after both lists are filled, so their rows are already under the root it is given.
    Common::ButtonClickSoundSetter::add(root);
    // The list node is captured by value, so the handler does not need the shop object itself when
    // the panel goes.
    root->add<Ox::EventDestroy>([list = shopNormal.root] { Engine::killTweens(list); });
}

} // namespace GameMerge
