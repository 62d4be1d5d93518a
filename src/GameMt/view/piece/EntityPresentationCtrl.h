// A piece's reactions to hits and breaks, the appearance of a new special piece, and the pictures of piece kinds.
#pragma once

#include <string>
#include <vector>

#include "Engine/render/Sprite.h"

namespace GameMt {

struct Entity;

namespace EntityPresentationCtrl {
/// In list order.
void underattack(const std::vector<Entity*>& entities);
/// A dead piece breaks; a live one flinches, shows its hit points and may shed a part.
void underattack(Entity& e);
/// The break effects, the view hidden (not destroyed: the rules pool the piece) and the break sound.
void die(Entity& e);
void underattackSound(const Entity& e);
void dieSound(const Entity& e);
/// A line bomb appears with its flash; every special plays its appear animation.
void appear(Entity& e);
} // namespace EntityPresentationCtrl

namespace EntityIcon {
/// The kind's picture for the goal widgets: the first image of its view, else "Game/Entity/Icon/" and the id.
const Engine::Sprite* get(const std::string& id);
} // namespace EntityIcon

/// The views of new and reused entities.
namespace EntityView {
/// A copy of the template at `loadPath` under the piece layer, bound to the entity; nothing for an empty path or a
/// template the content lacks.
void create(Entity& e, const std::string& loadPath);
/// Idle, showing its hit points.
void reuse(Entity& e);
/// Put under the piece layer at its cell's centre.
void place(Entity& e);
} // namespace EntityView

} // namespace GameMt
