/*
 * Shows conversations from the dialogue table in a window and, separately, types text letter by
 * letter. Starting a conversation copies the group's lines, opens the window on the active scene's
 * layer and shows the first line. From then on a click on the window moves the shared conversation
 * state forward, and the skip button ends it; both ways meet in one ending that closes the window
 * and then tells the caller.
 */
#include "Common/dialogue/Dialogue.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Engine/anim/Animator.h"
#include "Ox/text/StringTable.h"

namespace Home {

using namespace Engine;

namespace {

bool isLeft(std::string rolePos) {
    // Lines built in code have not been through the table loader's spelling rules, so case and the
    // full word are accepted here too. The cast is needed because tolower is undefined for
    // negative char values.
    for (char& c : rolePos) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return rolePos == "l" || rolePos == "left";
}

} // namespace

Ref<UiDialogue> UiDialogue::create() { return Templates::instantiate(TemplatePath)->add<UiDialogue>(); }

void UiDialogue::onAttach() {
    root = node();
    Common::ButtonClickSoundSetter::add(root);
    root->find("Click")->onClick([self = Ref<UiDialogue>(this)] { self->onClick(); });
    text = root->get<Text>("TextArea/Text");
    nameLeft = root->get<Text>("Name/Left/Val");
    nameRight = root->get<Text>("Name/Right/Val");
    for (const Ref<Text>& clear : {text, nameLeft, nameRight}) clear->setText("");
    flag = root->find("TextShowCompleteFlag");
    flag->setActive(false);
    avatarLeft = root->find("Role/Left");
    avatarRight = root->find("Role/Right");
    btnSkip = root->get<Button>("btnSkip");
    root->get<Animator>()->play("Show");
}

void UiDialogue::showItem(const Item& item) {
    flag->setActive(false);
    // The key wins when a line has both a key and a text of its own.
    showText(item.strId.empty() ? item.str : Ox::StringTable::get(item.strId));
    nickname(item);
    avatar(item);
}

void UiDialogue::showText(std::string line) {
    text->setText("");
    state = State::ShowCompleted;
    text->setText(std::move(line));
}

void UiDialogue::nickname(const Item& item) const {
    nameLeft->node()->parent()->setActive(false);
    nameRight->node()->parent()->setActive(false);
    // Whatever is not left uses the right plate, so a side of "mid" appears on the right.
    const Ref<Text>& plate = isLeft(item.rolePos) ? nameLeft : nameRight;
    plate->node()->parent()->setActive(true);
    plate->setText(Ox::StringTable::get(item.nameId));
}

void UiDialogue::avatar(const Item& item) const {
    // Both sides are cleared first, since the previous speaker may have stood on the other one. A
    // line without a portrait therefore shows none at all.
    hideAllAvatar();
    if (item.avatarId.empty()) return;
    const NodeRef& side = isLeft(item.rolePos) ? avatarLeft : avatarRight;
    std::string name = item.avatarId;
    // Slashes separate the steps of a node path, so "a/b" is named "a_b"; otherwise the search
    // below would look for a child "b" under "a" and never find the portrait again.
    std::replace(name.begin(), name.end(), '/', '_');
    if (const NodeRef made = side->tryFind(name)) {
        made->setActive(true);
        return;
    }
    const NodeRef portrait = Templates::instantiate(item.avatarId, side);
    portrait->name = name;
    portrait->setPosition(Vec3(0));
}

void UiDialogue::hideAllAvatar() const {
    for (const NodeRef& side : {avatarLeft, avatarRight})
        for (const NodeRef& portrait : side->children()) portrait->setActive(false);
}

void UiDialogue::onClick() const {
    // Works on a copy, because the action may close the window and with it the member that is
    // being run.
    if (const Action action = onComplete) action();
}

void UiDialogue::close() const {
    killTweens(root);
    root->destroy();
}

namespace Dialogue {

namespace {

/// One conversation in progress. Its window's callbacks own it, so that it lasts exactly as long as the window.
struct Conversation {
    std::vector<UiDialogue::Item> lines;
    int index = 0;
    Ref<UiDialogue> window;
    Action onComplete;
    std::function<void(int)> onCompleteStep;
    /// A click and the skip can land in the frame before the window goes.
    bool ended = false;

    void next() {
        if (ended) return;
        // The step callback gets the index before it is raised: with three lines the clicks report
        // 0, 1 and 2, and the third also ends the conversation. Skipping reports no steps for the
        // lines left out.
        if (const auto step = onCompleteStep) step(index);
        if (++index < static_cast<int>(lines.size()))
            window->showItem(lines[index]);
        else
            end();
    }
    void end() {
        if (ended) return;
        // Set before the window closes and the callback runs, so a call that comes back in from
        // either finds the conversation over.
        ended = true;
        window->close();
        if (const Action done = onComplete) done();
    }
};

NodeRef layerOfActiveScene() {
    // The layer is asked for anew at each conversation. An empty result leaves the window without
    // a parent.
    const auto found = layers.find(Scenes::activeName());
    return found == layers.end() ? NodeRef() : found->second();
}

} // namespace

Ref<UiDialogue> exe(const std::string& groupId, Action onComplete, std::function<void(int)> onCompleteStep) {
    const auto& table = Common::CfgDialogue::ins().data;
    const auto group = table.find(groupId);
    // Checked before the window is made, so a bad group id leaves nothing on the screen.
    if (group == table.end() || group->second.empty())
        throw std::runtime_error("the dialogue table has no lines in group \"" + groupId + "\"");

    auto talk = std::make_shared<Conversation>();
    talk->lines = group->second;
    talk->onComplete = std::move(onComplete);
    talk->onCompleteStep = std::move(onCompleteStep);
    talk->window = UiDialogue::create();
    if (const NodeRef layer = layerOfActiveScene()) talk->window->root->setParent(layer, Keep::Local);
    talk->window->showItem(talk->lines.front());
    talk->window->onComplete = [talk] { talk->next(); };
    talk->window->btnSkip->node()->onClick([talk] { talk->end(); });
    return talk->window;
}

} // namespace Dialogue

namespace StringDisplayLetterByLetter {

void show(const Ref<Text>& text, const std::string& str, Action onComplete) {
    // Cutting by code point keeps a character of several bytes whole.
    const std::u32string letters = decodeUtf8(str);
    Sequence typing = sequence(text);
    // "abc" becomes "a", "ab" and "abc", 0.03 seconds apart, and is complete after 0.09 seconds.
    // An empty string adds no steps, so only the completion call is left.
    for (size_t shown = 1; shown <= letters.size(); ++shown)
        typing = typing.wait(SecondsPerLetter).call([text, part = encodeUtf8(letters.substr(0, shown))] {
            text->setText(part);
        });
    if (onComplete) typing.call(std::move(onComplete));
}

} // namespace StringDisplayLetterByLetter

} // namespace Home
