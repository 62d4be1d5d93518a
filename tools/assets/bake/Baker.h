// A model as a sprite: in the restaurant's view, or fitted into an icon.
#pragma once

#include "Engine/core/Markup.h"
#include "assets/sprites/SpriteLibrary.h"

namespace Assets {

/// `output` is the `<bake>` or `<icon>` that asks for it; `pictures` holds the sprites that its decals name.
Sprite bakeSprite(const Element& model, const Element& output, const Ingredients& pictures);

} // namespace Assets
