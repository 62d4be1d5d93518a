// The settings popup with its switches and choice of language, and the help popup.
#pragma once

#include "Engine/Engine.h"
#include "Ox/ui/UiPopup.h"
#include "Ox/ui/UiSwitch.h"

namespace Common {
using namespace Engine;

/// Binds the child "Sound" of a node.
class UiSound {
public:
    void init(const NodeRef& parent);
    static void onChanged(bool on);

    Ox::UiSwitch sound;
};

/// Binds the child "Music" of a node.
class UiMusic {
public:
    void init(const NodeRef& parent);
    static void onChanged(bool on);

    Ox::UiSwitch music;
};

/// Binds the child "LangSwitching" of a node: one toggle for each language, named after it.
class UiLangSwitching {
public:
    void init(const NodeRef& parent);
    void setLang(const std::string& name) const;

    NodeRef root;
    /// Keyed texts follow the language by themselves; this is for texts that code has filled in.
    Action onChanged;

private:
    void showChoice() const;
};

class UiSettings : public Component {
public:
    /// Without a parent, and not shown.
    static Ref<UiSettings> create();
    void show() const;

    NodeRef root;
    Ox::UiPopup popup;
    UiSound sound;
    UiMusic music;
    UiLangSwitching langSwitching;

    void onAttach() override;
};

} // namespace Common

namespace Home {
using namespace Engine;

class UiHelp : public Component {
public:
    /// Without a parent, and not shown.
    static Ref<UiHelp> create();
    void show() const { popup.Show(); }

    NodeRef root;
    Ox::UiPopup popup;

    void onAttach() override;
};

} // namespace Home
