// Conversations: a window that shows one line at a time, with the speaker's name and portrait.
#pragma once

#include "Common/config/Tables.h"
#include "Engine/Engine.h"

namespace Home {
using namespace Engine;

class UiDialogue : public Component {
public:
    using Item = Common::CfgDialogue::Item;
    enum class State { None, Showing, ShowCompleted };

    /// Without a parent.
    static Ref<UiDialogue> create();

    void showItem(const Item& item);
    void showText(std::string line);
    void nickname(const Item& item) const;
    void avatar(const Item& item) const;
    void hideAllAvatar() const;
    void onClick() const { notify(onComplete); }
    void close() const;

    NodeRef root;
    /// What a click on the window does.
    Action onComplete;
    Ref<Button> btnSkip;
    State state = State::None;

    void onAttach() override;

private:
    Ref<Text> text, nameLeft, nameRight;
    NodeRef flag, avatarLeft, avatarRight;
};

namespace Dialogue {
/// Plays a group of the dialogue table in the scene's popup layer; throws when there is no such group.
/// `onComplete` follows the last click or the skip; `onCompleteStep` gets the index of each line clicked past.
void exe(const std::string& groupId, Action onComplete = {}, std::function<void(int)> onCompleteStep = {});
} // namespace Dialogue

} // namespace Home
