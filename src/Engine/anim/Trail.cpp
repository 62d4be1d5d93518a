#include "Engine/anim/Trail.h"

#include <array>

#include "Engine/core/Markup.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Node.h"

namespace Engine {
namespace {

/// A shorter move than this share of the width adds no point: its direction would be mere noise.
constexpr float ShortestStep = 0.1f;

} // namespace

void Trail::clear() { points.clear(); }

void Trail::onAttach() {
    clear();
    runEveryFrame();
}

void Trail::load(const Element& element) {
    sprite = Sprites::namedIn(element, element.string("sprite"));
    time = element.number("time", time);
    width = element.number("width", width);
    color = element.color("color", color);
    additive = element.flag("additive", additive);
}

void Trail::update(float seconds) {
    for (Point& point : points) point.age += seconds;
    std::erase_if(points, [this](const Point& point) { return point.age >= time; });
    if (hasMovedOn()) points.push_back({owner().worldPosition()});
}

float Trail::worldWidth() const { return width * glm::length(Vec3(owner().worldMatrix()[0])); }

bool Trail::hasMovedOn() const {
    return points.empty() ||
           glm::distance(Vec2(points.back().position), Vec2(owner().worldPosition())) > worldWidth() * ShortestStep;
}

void Trail::draw(DrawList& list) {
    // Tweens move the node after `update`, so the ribbon's head is wherever the node is now.
    std::vector<Point> way = points;
    if (hasMovedOn()) way.push_back({owner().worldPosition()});
    if (way.size() < 2 || time <= 0) return;

    // The sprite lies along the ribbon with its right end at the head.
    const Picture picture(sprite);
    const auto edgesAt = [&](size_t i) {
        const Vec2 along(way[std::min(i + 1, way.size() - 1)].position - way[i > 0 ? i - 1 : 0].position);
        const float freshness = std::max(1 - way[i].age / time, 0.0f);
        const Vec2 normal = along == Vec2(0) ? along : glm::normalize(Vec2(-along.y, along.x));
        const Vec3 aside(normal * (worldWidth() / 2 * std::sqrt(freshness)), 0);
        const Paint paint = list.paint(color * Color(1, 1, 1, freshness), additive);
        return std::array{Corner{way[i].position - aside, picture.uvAt({freshness, 0}), paint},
                          Corner{way[i].position + aside, picture.uvAt({freshness, 1}), paint}};
    };
    std::array behind = edgesAt(0);
    for (size_t i = 1; i < way.size(); ++i) {
        const std::array ahead = edgesAt(i);
        list.worldQuad({behind[0], ahead[0], ahead[1], behind[1]}, picture.texture);
        behind = ahead;
    }
}

} // namespace Engine
