#include "Common/ui/UiMoney.h"

#include "Common/account/Account.h"

namespace Common {

void UiMoney::init(Engine::NodeRef trans) {
    root = std::move(trans);
    icon = root->get<Engine::Image>("Icon");
    val = root->get<Engine::Text>("Text");
    btn = root->get<Engine::Button>("ClickRegion");
    refresh();
}

void UiMoney::refresh() { val->setText(Account::ins().money); }

void UiMoney2::refresh() { val->setText(Account::ins().money2); }

void UiMoney3::refresh() { val->setText(Account::ins().money3); }

void UiMoney4::refresh() { val->setText(Account::ins().money4); }

} // namespace Common
