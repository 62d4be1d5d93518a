// The bubbles through which the player serves a customer by hand: the order and the payment.
#pragma once

#include "GameSim/ui/bubbles/Bubble.h"
#include "Ox/util/Pool.h"

namespace GameSim {

class UiDiningCall : public Bubble {
public:
    static Ref<UiDiningCall> create();
    void init();
    void refresh() const;
    /// Fills the patience bar; the real timeout is the dining cycle's.
    void startCountdown(float duration) const;
    void stopCountdown() const;

    Ref<Role> role;
    std::string foodId;

private:
    void onClick() const;

    Ref<Image> progress;
    Ref<Image> foodIcon;
};

struct UiDiningCallPool {
    static UiDiningCallPool& ins();
    Ref<UiDiningCall> get();
    void put(const Ref<UiDiningCall>& ui) { data.put(ui); }

    Ox::Pool<Ref<UiDiningCall>> data;
};

namespace RoleDineCallUiCtrl {
Ref<UiDiningCall> show(Role& role, const std::string& foodId);
void hide(Role& role);
Ref<UiDiningCall> getUi(Role& role);
} // namespace RoleDineCallUiCtrl

class UiTipPayCall : public Bubble {
public:
    /// Shows the customer's pay bubble, which is made if there is none.
    static Ref<UiTipPayCall> create(Role& role);
    void init();
    /// Destroys it and takes it from its customer.
    void close() const;

private:
    void onClick() const;

    Ref<Role> role;
};

} // namespace GameSim
