/*
 * Turns markup elements into a tree of nodes with components. `buildNode` reads a node's own
 * attributes, builds the child nodes recursively and then attaches components through the
 * registered factories. Child elements with a capitalised tag are components, the others nodes.
 * Each attribute has to be read before the closing check for unread ones, and factories have to be
 * registered before an element that needs them is built.
 */
#include "Engine/scene/NodeBuilder.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Engine/scene/Templates.h"

namespace Engine {

namespace {

// Looked up by tags with a capital initial, so a factory registered in lower case would not be
// found.
std::map<std::string, Templates::ComponentFactory> factories;
/// Attribute name to component tag.
std::map<std::string, std::string> impliedComponents;

// The tag must not be empty. The cast matters because `isupper` is undefined for negative
// characters.
bool namesComponent(const Element& element) { return std::isupper(static_cast<unsigned char>(element.tag.front())); }

void readRectangle(Node& node, const Element& element) {
    const Vec2 pivot = readFraction(element, "pivot", Vec2(0.5f));
    Vec2 anchorMin = readFraction(element, "anchor", Vec2(0.5f));
    Vec2 anchorMax = anchorMin;
    Vec2 size = element.vec2("size");
    Vec3 position = element.vec3("pos");

    const Insets margins = element.insets("stretch");
    // `stretch` supplies both axes and `stretchX` or `stretchY` overrides its own. The lower side
    // comes first: left before right, bottom before top.
    const Vec2 sides[] = {element.vec2("stretchX", {margins.left, margins.right}),
                          element.vec2("stretchY", {margins.bottom, margins.top})};
    for (int axis = 0; axis < 2; ++axis) {
        if (!element.has("stretch") && !element.has(axis == 0 ? "stretchX" : "stretchY")) continue;
        const float low = sides[axis].x, high = sides[axis].y;
        anchorMin[axis] = 0;
        anchorMax[axis] = 1;
        // Margins of 10 and 30 with a pivot of 0.5 give a size of -40 and shift the position by 5
        // - 15 = -10. In a parent 200 wide the node spans 10 to 170. A `size` on this axis is
        // replaced, whereas `pos` is added.
        size[axis] = -(low + high);
        position[axis] += low * (1 - pivot[axis]) - high * pivot[axis];
    }
    node.setPivot(pivot);
    node.setAnchors(anchorMin, anchorMax);
    node.setSizeDelta(size);
    node.setAnchoredPosition(Vec2(position));
    node.setZ(position.z);
}

void readNode(Node& node, const Element& element) {
    node.name = element.string("name", node.name);
    readRectangle(node, element);
    // A single number turns about z: 90 becomes (0, 0, 90).
    node.setRotation(element.numbers("rot").size() == 1 ? Vec3(0, 0, element.number("rot")) : element.vec3("rot"));
    node.setScale(element.vec3("scale", Vec3(1)));
    // `buildNode` makes children and components only after this, so new children take the right
    // shown state from their parent.
    node.setActive(element.flag("active", true));
    node.alpha = element.number("alpha", 1);
    node.blocksPointer = element.flag("blocksPointer", true);
    node.clip = element.flag("clip");
    node.sortByZ = element.flag("sortByZ");
}

/// The components that read the node's own attributes.
std::vector<std::string> ownComponents(const Element& element) {
    std::vector<std::string> tags;
    // Adds a tag once, with its initial raised. An `image` element whose `with` is "button" yields
    // Image, then Button.
    const auto want = [&](std::string tag) {
        tag.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(tag.front())));
        if (std::ranges::find(tags, tag) == tags.end()) tags.push_back(std::move(tag));
    };
    if (element.tag != "node") want(element.tag);
    for (const std::string& tag : splitNonEmpty(element.string("with"), ", ")) want(tag);
    // Implied components come last, in alphabetical order of their attributes, since the map is
    // sorted.
    for (const auto& [attribute, tag] : impliedComponents)
        if (element.has(attribute)) want(tag);
    return tags;
}

void addComponent(Node& node, const std::string& tag, const Element& element) {
    const auto factory = factories.find(tag);
    // The iterator is used on the next line, so `fail` must not return.
    if (factory == factories.end()) element.fail(fmt::format("there is no component or definition \"{}\"", tag));
    // `load` follows `attach`, so the component already has its owner and has run `onAttach`.
    node.attach(factory->second())->load(element);
}

} // namespace

void Templates::registerFactory(std::string tag, ComponentFactory factory, std::string impliedBy) {
    // The tag is copied here before the next line moves it away. Registering an attribute or a tag
    // again replaces the earlier entry.
    if (!impliedBy.empty()) impliedComponents[std::move(impliedBy)] = tag;
    factories[std::move(tag)] = factory;
}

void buildNode(Node& node, const Element& element) {
    readNode(node, element);
    // Child nodes come first because a component's `load` may look for them.
    for (const Element& child : element.children)
        if (!namesComponent(child)) buildNode(*Node::create(child.tag, &node), child);

    for (const std::string& tag : ownComponents(element)) addComponent(node, tag, element);
    for (const Element& child : element.children) {
        if (!namesComponent(child)) continue;
        addComponent(node, child.tag, child);
        child.rejectUnread();
    }
    // Last, so that content can overrule a component that has switched it on.
    node.hit = element.flag("hit", node.hit);
    // Has to wait for the components above, which read their attributes from this same element.
    element.rejectUnread();
}

Vec2 readFraction(const Element& element, std::string_view name, Vec2 fallback) {
    static const std::map<std::string, Vec2> Words = {
        {"topLeft", {0, 1}},    {"top", {0.5f, 1}},       {"topRight", {1, 1}},
        {"left", {0, 0.5f}},    {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottomLeft", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottomRight", {1, 0}},
    };
    // A word such as "top" gives (0.5, 1), as y grows upwards; anything else is read as two
    // numbers.
    const auto word = Words.find(element.string(name));
    return word != Words.end() ? word->second : element.vec2(name, fallback);
}

Markup& shippedMarkup() {
    // Built at the first call and shared by all later ones.
    static const std::unique_ptr<Markup> markup = [] {
        auto reader = std::make_unique<Markup>(Files::shippedFolder());
        reader->addShared(Files::shippedFolder() / "styles");
        return reader;
    }();
    return *markup;
}

} // namespace Engine
