// Conversations: a window at the bottom of the screen that shows one line at a time, with the speaker's name and
// portrait on the speaker's side. The level's intro, the world map, the story scripts and the developer panels use it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Common/config/Tables.h"
#include "Engine/Engine.h"

namespace Home {

/// The window, on the root of its template's copy.
class UiDialogue : public Engine::Component {
public:
    using Item = Common::CfgDialogue::Item;
    enum class State { None, Showing, ShowCompleted };
    /// The side of a line is read from its `rolePos` text; this names the places a speaker may stand.
    enum class RolePos { Left, Mid, Right };
    static constexpr const char* TemplatePath = "Common/Ui/Dialogue";

    /// A copy of the template, bound, with no parent yet.
    static Engine::Ref<UiDialogue> create();

    void showItem(const Item& item);
    /// Lines are shown whole, so a line is complete as soon as it is shown.
    void showText(std::string line);
    void nickname(const Item& item) const;
    /// A portrait once made stays under its side, hidden, for the next line of the same speaker.
    void avatar(const Item& item) const;
    void hideAllAvatar() const;
    void onClick() const;
    void close() const;

    Engine::NodeRef root;
    /// What a click on the window does.
    Engine::Action onComplete;
    Engine::Ref<Engine::Button> btnSkip;
    State state = State::None;

    void onAttach() override;

private:
    Engine::Ref<Engine::Text> text, nameLeft, nameRight;
    Engine::NodeRef flag, avatarLeft, avatarRight;
};

namespace Dialogue {

/// The node a conversation opens on, by the name of the active scene. Each mode sets its own as its UI is built;
/// in a scene without one the window stands as a root of its own.
inline std::map<std::string, std::function<Engine::NodeRef()>, std::less<>> layers;

/// Plays a group of the dialogue table; a missing or empty group throws. `onComplete` runs once, after the last
/// line is clicked past or the skip button is pressed; `onCompleteStep` gets the index of each line clicked past.
Engine::Ref<UiDialogue> exe(const std::string& groupId, Engine::Action onComplete = {},
                            std::function<void(int)> onCompleteStep = {});

} // namespace Dialogue

/// Types a line into a text one character at a time.
namespace StringDisplayLetterByLetter {
inline constexpr float SecondsPerLetter = 0.03f;
/// The text keeps what it shows until the first letter comes; `onComplete` follows the last.
void show(const Engine::Ref<Engine::Text>& text, const std::string& str, Engine::Action onComplete = {});
} // namespace StringDisplayLetterByLetter

} // namespace Home
