/*
 * Offers a reward for a video and holds the next offer back until a cooldown ends. init wires the
 * button and a repeating refresh of the countdown; a click opens either a notice or the offer,
 * whose OK starts the video. Once it is watched, onWatched starts and saves the cooldown, draws a
 * reward and shows it in a popup. GiftLimit is the shared state that the click, the display and
 * the callback all go by.
 */
#include "Home/gift/UiGift.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/config/Tables.h"
#include "Common/scene/SceneLayers.h"
#include "Common/services/Ad.h"
#include "Common/time/Countdown.h"
#include "Common/time/TimeText.h"
#include "Common/ui/Dialogs.h"
#include "Engine/scene/Templates.h"
#include "Home/award/UiGetAward.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"
#include "Ox/util/WeightRandom.h"

namespace Home {

using namespace Engine;

namespace {

/// The cooldown starts only once the video was watched: an offer declined or a video broken off costs nothing.
void onWatched() {
    Common::CountdownPersistent& limit = GiftLimit::ins();
    limit.start();
    limit.save();
    // The drawn lottery id is the key here, so each lottery row needs a gift row with the same id.
    const Ox::Record& row = GiftCfg::ins().data.at(UiGift::getAwardId());
    UiGetAward::showInScene(row.text("Type"), row.integer("Count"));
}

} // namespace

void UiGift::init(const NodeRef& trans) {
    btn = Ox::firstButton(trans);
    cooldown = trans->find("Cooldown");
    countdown = cooldown->get<Text>("Countdown");
    btn->onClick.add([gift = Ref<UiGift>(this)] {
        if (gift) gift->onClick();
    });
    // Hidden until the first refresh, which comes after one wait of RefreshSeconds.
    cooldown->setActive(false);
    sequence(trans)
        .wait(RefreshSeconds)
        .call([gift = Ref<UiGift>(this)] {
            if (gift) gift->refreshCountdown();
        })
        .loop();
}

void UiGift::refreshCountdown() const {
    const int left = GiftLimit::ins().countdown.exe();
    // At zero or below the whole cooldown node is hidden and its text is left as it was.
    cooldown->setActive(left > 0);
    if (left > 0) countdown->setText(Common::TimeLenString::toString(left));
}

void UiGift::onClick() const {
    // Asks the countdown itself, since the label is refreshed only once a second and can lag
    // behind.
    if (GiftLimit::ins().countdown.exe() > 0) {
        Common::UiDialog::createAndShow(Ox::StringTable::get("Home_Gift_1"));
        return;
    }
    const Ref<UiGiftDialog> offer = UiGiftDialog::create(Common::SceneLayers::popupLayer());
    // Joins the handler from create that closes the dialog, so one click does both.
    offer->btnOK->onClick.add([] { Common::Ad::ins().showVideo(onWatched); });
}

std::string UiGift::getAwardId() {
    Ox::WeightRandom draw;
    // Weights count relative to each other: of two rows with 1 and 3, the second comes up in about
    // three draws of four.
    for (const Common::CfgLottery::Item& row : Common::CfgLottery::ins().data) draw.add(row.id, row.probability);
    return draw.extract().value();
}

Ref<UiGiftDialog> UiGiftDialog::create(const NodeRef& parent) {
    const NodeRef node = Templates::instantiate(TemplatePath, parent);
    Ref<UiGiftDialog> dialog = node->add<UiGiftDialog>();
    dialog->root = node;
    dialog->btnOK = node->get<Button>("btnOK");
    dialog->btnOK->onClick.add([dialog] {
        if (dialog) dialog->popup.Close();
    });
    Common::ButtonClickSoundSetter::add(node);
    dialog->popup.Init(node);
    dialog->popup.Show();
    dialog->popup.setDestroyIfClose();
    return dialog;
}

} // namespace Home
