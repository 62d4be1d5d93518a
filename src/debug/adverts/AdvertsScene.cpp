#include "debug/adverts/AdvertsScene.h"

#include <fmt/core.h>

#include "Common/InitCommon.h"
#include "Common/account/Account.h"
#include "Common/services/Ad.h"
#include "Common/services/AdDialog.h"
#include "Engine/scene/Node.h"
#include "Ox/data/Unzip.h"

namespace Bistro::Debug {

using namespace Engine;

void AdvertsScene::onAttach() {
    // The scene is opened straight from the command line: it installs the shipped tables and enters the shared
    // initialisation, as every scene's start does (which runs once a process).
    Ox::UnzipStreamingToPersistent{}.Exe();
    Common::InitCommon::exe();

    const NodeRef root = node();
    coins = root->get<Text>("Hud/Coins/Text");
    status = root->get<Text>("Adverts/Status");
    showCoins();

    // The box's text goes where the developer looks.
    formerBox = Common::AdDialog::opener;
    Common::AdDialog::opener = [shown = status](const std::string& text) {
        if (shown) shown->setText(text);
    };

    root->find("Adverts/btnWatch")->onClick([this] {
        status->setText("广告播放中…");
        // The scene may have ended by the time the video has.
        Common::Ad::ins().showVideo([self = Ref<AdvertsScene>(this)] {
            Common::Account::ins().money += Reward;
            Common::AccountPersist::save();
            if (self) self->showPaid();
        });
    });
}

void AdvertsScene::onDestroy() { Common::AdDialog::opener = formerBox; }

void AdvertsScene::showCoins() { coins->setText(Common::Account::ins().money); }

void AdvertsScene::showPaid() {
    status->setText(fmt::format("看完了，得到 {} 金币", Reward));
    showCoins();
}

} // namespace Bistro::Debug
