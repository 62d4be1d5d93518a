/*
 * Runs the popup shown before a level: its title, boosters, goals and the start button.
 * Param::ins().id names the level for all of them, so it must be set before refresh(), which fills
 * the popup; show() only opens it. The start button checks stamina and the level file first, and
 * only then takes the chosen boosters, saves the account and changes the scene.
 */
#include "GameMt/Ui/enter/UiEnterLevel.h"

#include <optional>
#include <string>

#include "Common/account/Account.h"
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/scene/SceneChange.h"
#include "Common/services/Tracking.h"
#include "Common/time/Countdown.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/ImageSet.h"
#include "Common/ui/UiMuscle.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Image.h"
#include "GameMt/Ui/enter/ScenePopupLayer.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/level/LevelLoader.h"
#include "GameMt/rules/level/TilemapParser.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/piece/EntityPresentationCtrl.h"
#include "Home/Sound.h"
#include "Home/shop/UiCoinExchangeMuscle.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/text/StringTable.h"

namespace GameMt {

using namespace Engine;

namespace {

constexpr const char* LevelScene = "Game";
constexpr const char* NodeName = "EnterLevel";
/// The layer of the level file that holds its goals.
constexpr const char* GoalLayer = "0";
constexpr const char* MuscleNotEnough = "Game#MuscleNotEnough";

// Empty when the file cannot be read; both the goal list and the start button take that as a
// missing level.
std::optional<std::string> readLevel(const std::string& id) {
    return Ox::FileStringIO::read(Ox::PathHelper::GetPersistentDataPath() + LevelLoader::pathOf(id));
}

void track(std::string_view what) { Common::Tracking::ins().ev("Mt_Ui", "UiEnterLevel", what); }

} // namespace

// The "Item" row stays hidden in the list as the model for the goal rows.
void UiGoal::init(const NodeRef& node) {
    root = node->find("Goal");
    list = root->find("List");
    itemPrefab = list->find("Item");
    itemPrefab->setActive(false);
    missing = root->find("Missing");
    missing->setActive(false);
}

// Removes every row but the model, walking a separate list of the children so that detaching does
// not disturb the loop.
void UiGoal::clear() {
    const std::vector<NodeRef> rows = list->children();
    // Out of the list at once, so that a second refresh within the frame does not count them.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (*row != itemPrefab) (*row)->detachAndDestroy();
}

// Builds one row per line of the goal layer's "PassTarget" attribute, split at the colon: a line
// "A:10" gives the icon of A with the count 10. The "Missing" note appears only when the file
// cannot be read; a file without that layer or attribute just leaves the list empty.
void UiGoal::refresh() {
    clear();
    const std::optional<std::string> text = readLevel(Param::ins().id);
    missing->setActive(!text);
    if (!text) return;
    const TilemapParserRet level = TilemapParser::parse(*text);
    const auto layer = level.layers.find(GoalLayer);
    if (layer == level.layers.end() || !layer->second.attributes) return;
    const auto targets = layer->second.attributes->find("PassTarget");
    if (targets == layer->second.attributes->end()) return;
    Ox::SimpleStringKvParser::parse(targets->second, "\n", ":", [this](const std::string& kind, const std::string& n) {
        const NodeRef row = itemPrefab->copy(list);
        // The copied model is hidden, so its copy has to be switched on.
        row->setActive(true);
        row->get<Text>("Count")->setText(n);
        const Ref<Image> icon = row->get<Image>("Icon");
        icon->sprite = EntityIcon::get(kind);
        Common::ImageOriginalProportion::fixHeight(icon);
    });
}

// Makes a separate copy from the template, which is destroyed when it closes. bind() switches the
// node off, so it is switched on again afterwards.
Ref<UiEnterLevel> UiEnterLevel::create() {
    const NodeRef copy = ResMgr::getGo(TemplatePath)->copy();
    copy->name = NodeName;
    copy->setPosition(Vec3(0));
    Ref<UiEnterLevel> panel = copy->add<UiEnterLevel>();
    panel->bind(true);
    copy->setActive(true);
    return panel;
}

// Uses a node that already stands in the scene and keeps it after closing. Call it once per node:
// bind() adds the click handlers each time, even when the panel component already exists.
Ref<UiEnterLevel> UiEnterLevel::init(const NodeRef& node) {
    Ref<UiEnterLevel> panel = node->getOrAdd<UiEnterLevel>();
    panel->bind(false);
    return panel;
}

void UiEnterLevel::bind(bool destroyIfClose) {
    root = node();
    root->setActive(false);
    title = root->get<Text>("Title");
    // Clears the authored text, so the title stays blank until refresh().
    title->setText("");
    btnEnter = root->get<Button>("btnEnter");
    btnEnter->onClick.add([this] { onClick_Enter(); });
    root->get<Button>("btnMuscle")->onClick.add([this] { showShopMuscle(); });
    boost.init(root);
    goal.init(root);
    popup.Init(root);
    if (destroyIfClose) popup.setDestroyIfClose();
    Common::ButtonClickSoundSetter::add(root);
}

void UiEnterLevel::refresh() {
    title->setText(Ox::StringTable::get("Ui#Game_EnterLevel_Title", {{"LevelId", Param::ins().id}}));
    boost.refreshSelected();
    goal.refresh();
}

void UiEnterLevel::show() { popup.Show(); }

// The shop is created on the first tap, kept under this panel, and reused after that.
void UiEnterLevel::showShopMuscle() {
    if (!shopMuscle) {
        shopMuscle = Home::UiCoinExchangeMuscle::create();
        shopMuscle->root->setParent(root, Keep::Local);
    }
    shopMuscle->show();
}

// A running unlimited window is enough even with no stamina left; otherwise at least 1 is needed.
bool UiEnterLevel::hasStamina() {
    return Home::UnlimitedMuscle::ins().countdown.exe() > 0 || Common::Account::ins().muscle.current > 0;
}

// Each failed check returns before anything is taken, so the player can try again with the same
// selection.
void UiEnterLevel::onClick_Enter() {
    track("btnClick_Start");
    if (!hasStamina()) return refuseStamina();
    // A level that cannot be played must not cost the boosters chosen for it.
    if (!readLevel(Param::ins().id)) {
        Log::warning("level {} has no file to start", Param::ins().id);
        Common::UiDialog::createAndShow(ScenePopupLayer::get(), Ox::StringTable::get("Ui#Game_EnterLevel_Missing"));
        return;
    }
    // The boosters are taken before the save, so that the stored account already lacks them when
    // the level starts.
    takeBoosters();
    Common::AccountPersist::save();
    Common::SceneChange::exe(LevelScene);
}

void UiEnterLevel::takeBoosters() const {
    Param& param = Param::ins();
    // Drops what was carried into an earlier level. With "BombH" selected and 3 in the account, 2
    // remain and the level gets one.
    param.entitiesCarried.clear();
    for (const UiBoosterItem& item : boost.selectedEntites) {
        if (!item.isSelected) continue;
        Common::Account::ins().boosterCount.subtract(item.entityId, 1);
        param.entitiesCarried[item.entityId] = 1;
        track("Select" + item.entityId);
    }
}

void UiEnterLevel::refuseStamina() const {
    Home::Sound::ins().noStamina();
    const Ref<Common::UiDialog> box =
        Common::UiDialog::createAndShow(ScenePopupLayer::get(), Ox::StringTable::get(MuscleNotEnough));
    // Leaves OK as the button to answer with. Its handler reads Common::UiMuscle::offer when
    // tapped, not when the box is made.
    box->btnClose->node()->setActive(false);
    box->btnOK->onClick.add([] { notify(Common::UiMuscle::offer); });
    track("btnClick_Start_MuscleNotEnough");
}

} // namespace GameMt
