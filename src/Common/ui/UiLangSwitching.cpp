/*
 * Keeps the language toggles, the string table and the stored setting in step: a tap turns a
 * toggle on, `setLang` applies its name, and `showChosen` then sets the toggles from the setting.
 */
#include "Common/ui/UiLangSwitching.h"

#include "Common/audio/Sound.h"
#include "Common/config/SettingsData.h"
#include "Engine/ui/Button.h"
#include "Ox/text/StringTable.h"

namespace Common {

using namespace Engine;

namespace {
// Each name is at once a toggle's node, a string table and the stored value, so all three must
// match.
constexpr const char* Languages[] = {"English", "Chinese"};
}

void UiLangSwitching::init(const NodeRef& trans) {
    root = trans->find("LangSwitching");
    showChosen();
    for (const std::string lang : Languages)
        root->get<Toggle>(lang)->onChanged.add([this, lang](bool on) {
            Sound::ins().btnClick();
            if (!on) return;
            setLang(lang);
            showChosen();
        });
}

// The toggles act as one choice: the chosen language cannot be tapped off, and choosing another releases it.
void UiLangSwitching::showChosen() const {
    for (const char* lang : Languages) {
        const Ref<Toggle> toggle = root->get<Toggle>(lang);
        // Silently, since an ordinary change would run the handler, which calls back into here.
        toggle->setOnSilently(SettingsData::lang == lang);
        toggle->interactable = SettingsData::lang != lang;
    }
}

void UiLangSwitching::setLang(const std::string& name) {
    Ox::StringTable::setCurrentTableName(name);
    SettingsData::lang = name;
    SettingsDataPersist::save();
    // Listeners run last, with the new table already selected.
    notify(onChanged);
}

} // namespace Common
