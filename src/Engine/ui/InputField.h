// A one-line text field. It writes into its child "Text" and shows its child "Placeholder" while empty.
#pragma once

#include <string>
#include <string_view>

#include "Engine/ui/Pointer.h"

namespace Engine {

class InputField : public Copyable<InputField, PointerHandler> {
public:
    /// The field that typing goes to, or none.
    static Ref<InputField> focused();
    static void dropFocus();

    const std::string& text() const { return value; }
    void setText(const std::string& text);
    void type(std::string_view characters);
    void backspace();

    Signal<const std::string&> onChanged;
    /// The field lost the focus.
    Signal<const std::string&> onEndEdit;

    bool handlesPress() const override { return true; }
    void pointerClick(const PointerEvent&) override;
    void load(const Element& element) override;

private:
    void refresh();

    std::string value;
};

} // namespace Engine
