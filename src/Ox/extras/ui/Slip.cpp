/*
 * Slides a panel between PositionStart and PositionEnd and fades its backdrop alongside. Init must
 * come first, as it sets the root and keeps the backdrop's colour, whose alpha is what Show fades
 * up to.
 */
#include "Ox/extras/ui/Slip.h"

#include "Engine/core/Signal.h"
#include "Engine/tween/Ease.h"
#include "Engine/tween/Tween.h"

namespace Ox {

using namespace Engine;

void UiBehaviorSlip::Init(const NodeRef& go) {
    Root = go;
    for (const NodeRef& child : go->children())
        if (child->name == "mask") {
            m_Mask = child->tryGet<Image>();
            if (m_Mask) m_cr = m_Mask->color;
            break;
        }
}

void UiBehaviorSlip::Show() {
    notify(OnBeginShow);
    Root->setActive(true);
    Root->setScale(1);
    Root->setPosition(PositionStart);
    moveTo(Root, PositionEnd, Duration).ease(Ease::OutBack).onComplete([this] { notify(OnFinishShow); });
    if (!m_Mask) return;
    // Keeps the built colour but starts transparent, whatever alpha an earlier Close left.
    m_Mask->color = Color(Vec3(m_cr), 0);
    fadeTo(m_Mask, m_cr.a, MaskFadeTime);
}

void UiBehaviorSlip::Close() {
    notify(OnBeginClose);
    moveTo(Root, PositionStart, Duration).ease(Ease::InBack).onComplete([this] {
        // Waits for the slide to end, or the panel would vanish before moving out.
        Root->setActive(false);
        notify(OnFinishClose);
    });
    if (m_Mask) fadeTo(m_Mask, 0, MaskFadeTime);
}

} // namespace Ox
