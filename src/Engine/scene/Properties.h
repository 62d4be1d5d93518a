// Named values that content leaves on a node for the game to read: `<Properties kind="Seat" orien="4"/>`.
#pragma once

#include "Engine/core/Markup.h"
#include "Engine/scene/Component.h"

namespace Engine {

class Properties : public Copyable<Properties> {
public:
    const Element& values() const { return *element; }
    void load(const Element& source) override;

private:
    std::shared_ptr<const Element> element = std::make_shared<Element>();
};

} // namespace Engine
