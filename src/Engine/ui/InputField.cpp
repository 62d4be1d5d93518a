/*
 * One field in the program holds the focus, and each field mirrors its value into its child text.
 * A click moves the focus, `type` and `backspace` both go through `setText`, and `refresh` redraws
 * caret and placeholder.
 */
#include "Engine/ui/InputField.h"

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"

namespace Engine {

namespace {

Ref<InputField> focus;

} // namespace

Ref<InputField> InputField::focused() { return focus && focus->node()->isShown() ? focus : nullptr; }

// The focus is cleared before `refresh` and the signal, so the caret disappears and a listener
// that asks for the focused field no longer gets this one.
void InputField::dropFocus() {
    const Ref<InputField> field = std::exchange(focus, nullptr);
    if (!field) return;
    field->refresh();
    field->onEndEdit.emit(std::string(field->value));
}

void InputField::setText(const std::string& text) {
    if (value == text) return;
    value = text;
    refresh();
    onChanged.emit(value);
}

void InputField::type(std::string_view characters) { setText(value + std::string(characters)); }

void InputField::backspace() {
    // Decoded first, so that one press removes a whole code point and not a single byte of it.
    std::u32string characters = decodeUtf8(value);
    if (!characters.empty()) characters.pop_back();
    setText(encodeUtf8(characters));
}

void InputField::pointerClick(const PointerEvent&) {
    if (focus.ptr() != this) dropFocus();
    focus = this;
    refresh();
}

void InputField::load(const Element& element) {
    if (!owner().tryFind("Text")) element.fail("an input field needs a child \"Text\"");
    owner().get<Text>("Text")->rich = false;
    value = element.string("value");
    refresh();
}

void InputField::refresh() {
    const bool editing = focus.ptr() == this;
    owner().get<Text>("Text")->setText(editing ? value + "|" : value);
    if (const NodeRef placeholder = owner().tryFind("Placeholder")) placeholder->setActive(value.empty() && !editing);
}

} // namespace Engine
