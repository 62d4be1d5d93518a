/*
 * Runs three kinds of notice on tween sequences. A toast takes a parked node or a fresh copy of
 * the template, rises, falls and is parked again, so several can be up at once; Init supplies the
 * root they are parked under. The info label has one node and cancels its own pending hide on
 * every show. The marquee measures its mask once in Init, and Reset builds an endless loop from
 * those edges and the text's current width.
 */
#include "Ox/extras/ui/Notices.h"

#include <algorithm>

#include "Engine/core/Signal.h"
#include "Engine/scene/Scenes.h"
#include "Engine/tween/Ease.h"
#include "Engine/ui/Canvas.h"

namespace Ox {

using namespace Engine;

namespace {

constexpr const char* CacheRootName = "{UiToastCache}";

// Depth first, starting with the node itself; empty when nothing below has a T.
template <class T>
Ref<T> firstBelow(const NodeRef& node) {
    if (Ref<T> found = node->tryGet<T>()) return found;
    for (const NodeRef& child : node->children())
        if (Ref<T> found = firstBelow<T>(child)) return found;
    return {};
}

} // namespace

UiToast& UiToast::Instance() {
    static UiToast instance;
    return instance;
}

void UiToast::Init() {
    CacheRoot = Scenes::tryFind(CacheRootName);
    if (!CacheRoot) CacheRoot = Node::create(CacheRootName);
}

void UiToast::Show(const std::string& str) {
    // Toasts parked in a scene that has ended went with it.
    std::erase_if(Cache, [](const NodeRef& parked) { return !parked; });
    NodeRef go;
    if (Cache.empty()) {
        go = Template->copy();
    } else {
        go = Cache.back();
        Cache.pop_back();
    }
    go->setParent(Scenes::find("Canvas"));
    go->setActive(true);
    go->setScale(1);
    go->setWorldPosition(Vec3(0));
    go->moveToFront();
    go->find("Text")->get<Text>()->setText(str);
    Move(go);
}

void UiToast::InitPosition(const NodeRef& go) {
    // On a canvas 1080 high this gives -540 - 50 = -590, and the rise of 100 then ends at -490, 50
    // above the bottom edge.
    go->setPosition(Vec3(0, -0.5f * Screen::canvasSize().y - StartBelowEdge, 0));
}

void UiToast::Move(const NodeRef& go) {
    InitPosition(go);
    const Vec3 start = go->position();
    moveBy(go, Vec3(0, RiseHeight, 0), RiseTime).ease(Ease::OutBack);
    // The wait starts together with the rise, not after it: the toast rests for 2 - 0.2 = 1.8 s,
    // falls until 2.3 s and is parked at 2.6 s. Parking comes last, so a toast still moving is not
    // handed out again.
    sequence(go).wait(StayTime).then(moveTo(go, start, FallTime).ease(Ease::InBack)).wait(ParkDelay).call([this, go] {
        Cache.push_back(go);
        go->setParent(CacheRoot, Keep::World);
        go->setActive(false);
    });
}

void UiInform::Init(const NodeRef& go) {
    Root = go;
    Root->setActive(false);
    Label = go->search("Text")->get<Text>();
}

void UiInform::Show(const std::string& str) {
    Root->setActive(true);
    Label->setText(str);
    // The pending hide and a fade already under way are both targeted at the root.
    killTweens(Root);
    // A fade cut short leaves the root partly transparent, so the alpha is put back.
    Root->alpha = 1;
    Root->moveToFront();
    m_seq =
        sequence(Root).wait(StayTime).then(fadeTo(Root, 0, FadeTime)).call([root = Root] { root->setActive(false); });
}

void UiMarquee::Init(const NodeRef& go) {
    Root = go;
    Label = go->search("Text")->get<Text>();
    Label->setText("");
    const NodeRef mask = go->search("Mask");
    const Vec3 halfWidth(mask->size().x / 2, 0, 0);
    m_ptLeft = mask->position() - halfWidth;
    m_ptRight = mask->position() + halfWidth;
    Btn = firstBelow<Button>(go);
}

void UiMarquee::Reset() {
    // Without this, the old loop and the new one would both move the same text.
    m_t.kill();
    const NodeRef text = Label->node();
    text->setPosition(m_ptRight);
    // Goes past the left edge by the text's width. With edges at 200 and -200 and a text 100 wide,
    // it runs 500 units in 10 s. The width is read here, so a changed text needs another Reset.
    const Vec3 end = m_ptLeft - Vec3(Label->preferredSize().x, 0, 0);
    const float seconds = glm::length(end - m_ptRight) / Speed;
    m_t = sequence(text)
              .then(moveTo(text, end, seconds).ease(Ease::Linear))
              .call([this] { notify(OnCompleteScroll); })
              .ease(Ease::Linear)
              .loop();
}

} // namespace Ox
