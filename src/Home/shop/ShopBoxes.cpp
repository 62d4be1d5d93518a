/*
 * Opens the two answers to a purchase as dialogs; the refusal is adjusted once it has been
 * created, losing its close button and getting centred text.
 */
#include "Home/shop/ShopBoxes.h"

#include "Common/ui/Dialogs.h"
#include "Ox/text/StringTable.h"

namespace Home::ShopBoxes {

void moneyNotEnough(const Engine::NodeRef& parent) {
    const Engine::Ref<Common::UiDialog> box =
        Common::UiDialog::createAndShow(parent, Ox::StringTable::get("MoneyNotEnough"));
    box->btnClose->node()->setActive(false);
    box->text->align = Engine::Text::Align::Center;
}

void done(std::string text) { Common::UiDialog::createAndShow(std::move(text)); }

} // namespace Home::ShopBoxes
