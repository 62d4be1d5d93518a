/*
 * Each symbol becomes a document of its own, holding the sheet's styles and the definitions it
 * refers to, and the text of that document is the sprite's recipe. Emoji and other sprites stay in
 * it as plain elements until the sprite is drawn, when pictures replace them. The sprites it names
 * are listed as ingredients, which is how the library knows to have them ready first.
 */
#include "assets/sprites/SvgSheet.h"

#include <fmt/core.h>

#include <algorithm>

#include "assets/build/Xml.h"
#include "assets/pictures/Glyphs.h"
#include "assets/pictures/Svg.h"

namespace Assets {
namespace {

// Begins every recipe here, so a new value redraws all SVG sprites. It has to change when the
// drawing code changes the result, since the recipe's text would otherwise be the same and the
// cached picture would stay.
constexpr const char* Version = "svg 1";

// Visits a parent before its children. The tree may be const or not, so the same walk serves for
// reading and for editing.
template <class Tree, class Visit>
void visitAll(Tree& element, const Visit& visit) {
    visit(element);
    for (auto& child : element.children) visitAll(child, visit);
}

// Finds references in three places: an href that starts with "#", "url(#...)" within any
// attribute, and the same within the body of a style. The value "fill:url(#a);stroke:url(#b)"
// gives a and b. An id may be listed more than once.
std::vector<std::string> idsNamedBy(const Element& element) {
    constexpr std::string_view Opening = "url(#";
    std::vector<std::string> ids;
    const auto scan = [&](const std::string& text) {
        for (size_t at = text.find(Opening); at != text.npos; at = text.find(Opening, at)) {
            at += Opening.size();
            ids.push_back(text.substr(at, text.find(')', at) - at));
        }
    };
    for (const auto& attribute : element.attributes) {
        if (attribute.name.ends_with("href") && attribute.value.starts_with('#'))
            ids.push_back(attribute.value.substr(1));
        scan(attribute.value);
    }
    if (element.tag == "style") scan(element.body);
    return ids;
}

// Keeps pointers into the tree it is given, so the root must outlive it and stay unchanged.
class Sheet {
public:
    explicit Sheet(const Element& root) : root(root) {
        visitAll(root, [&](const Element& element) {
            // Where an id occurs twice, the first in document order is kept.
            if (element.has("id")) byId.emplace(element.string("id"), &element);
            if (element.tag == "style") styles.push_back(&element);
        });
    }

    /// The symbol as a file of its own with just the definitions it uses, so that editing one redraws few.
    Element documentFor(const Element& symbol) const {
        Element document = symbol, defs;
        document.tag = "svg";
        // An attribute of the symbol itself wins over the root's.
        for (const auto& inherited : root.attributes)
            if (!document.has(inherited.name)) document.set(inherited.name, inherited.value);

        std::set<std::string> present;
        defs.tag = "defs";
        for (const Element* style : styles) defs.children.push_back(*style);
        // Starts with the styles, already copied above, so that the last loop can begin after them
        // and add only what was found by reference.
        std::vector<const Element*> used = styles;
        addUsedBy(document, present, used);
        for (const Element* style : styles) addUsedBy(*style, present, used);
        for (size_t i = styles.size(); i < used.size(); ++i) defs.children.push_back(*used[i]);
        document.children.push_back(std::move(defs));
        return document;
    }

private:
    void addUsedBy(const Element& user, std::set<std::string>& present, std::vector<const Element*>& used) const {
        // Every id inside the user is marked before any reference is followed. What the symbol
        // defines itself is thus not copied again, and definitions that refer to each other do not
        // recurse for ever.
        visitAll(user, [&](const Element& element) { present.insert(element.string("id")); });
        visitAll(user, [&](const Element& element) {
            for (const std::string& id : idsNamedBy(element)) {
                if (present.contains(id)) continue;
                if (!byId.contains(id)) element.fail("nothing has the id " + id);
                used.push_back(byId.at(id));
                // A definition may need others: a gradient b with the href "#a" brings in a as
                // well.
                addUsedBy(*used.back(), present, used);
            }
        });
    }

    const Element& root;
    std::map<std::string, const Element*> byId;
    std::vector<const Element*> styles;
};

void embedPictures(Element& document, const Ingredients& ingredients) {
    visitAll(document, [&](Element& element) {
        if (element.tag != "emoji" && element.tag != "sprite") return;
        // The element's other attributes stay as they are. Its new tag also means that a second
        // pass over the same document finds nothing left to replace.
        element.set("href", dataUrl(element.tag == "emoji" ? drawEmoji(element.required("char"), element.where)
                                                           : ingredients.at(element.string("name"))));
        element.tag = "image";
    });
}

SpriteLayout layoutOf(const Element& document) {
    // Only the width and height of the box count towards the layout, not its origin.
    const std::vector<float> box = document.numbers("viewBox");
    if (box.size() != 4) document.fail("a sprite needs a viewBox of four numbers");
    return {{box[2], box[3]}, document.vec2("data-pivot", Vec2(0.5f)), document.insets("data-border")};
}

SpriteSource sourceOf(Element document, std::string name) {
    const SpriteLayout layout = layoutOf(document);
    // Rounded up to whole pixels: 33 x 20 units at the default scale of 1.5 are 49.5 x 30, which
    // makes 50 x 30.
    const Vec2i pixels = glm::ceil(layout.size * document.number("data-scale", DefaultPixelsPerUnit));
    requireAtlasFit(pixels, document.where);
    document.set("xmlns", "http://www.w3.org/2000/svg");
    document.set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    document.set("width", std::to_string(pixels.x));
    document.set("height", std::to_string(pixels.y));
    // Rounding can change the proportions slightly, so the drawing is stretched to fill the
    // picture.
    document.set("preserveAspectRatio", "none");

    // The text is taken while sprites are still named rather than embedded. Their content enters
    // the hash through the ingredients, and the layout through the document's own attributes.
    SpriteSource source{std::move(name), document.where, Version + toXml(document)};
    visitAll(document, [&](const Element& element) {
        if (element.tag == "sprite") source.ingredients.push_back(element.required("name"));
        if (element.tag == "feDropShadow") element.fail("feDropShadow is not drawn: blur, offset and merge instead");
    });
    // Mutable because drawing rewrites the lambda's own copy of the document.
    source.draw = [document = std::move(document), layout, pixels](const Ingredients& ingredients) mutable {
        embedPictures(document, ingredients);
        return Sprite{drawSvg(toXml(document), pixels, document.where), layout};
    };
    return source;
}

} // namespace

std::vector<SpriteSource> readSvgSheet(const Element& root, const std::string& path) {
    if (root.tag == "library") return {};
    if (root.tag != "svg") root.fail("expected <svg> or <library>");
    const Sheet sheet(root);
    std::vector<SpriteSource> sources;
    // Only direct children of the root count as symbols. If there are none, the whole file is one
    // sprite, named by the path alone.
    for (const Element& child : root.children)
        if (child.tag == "symbol")
            sources.push_back(sourceOf(sheet.documentFor(child), path + "/" + child.required("id")));
    if (sources.empty()) sources.push_back(sourceOf(sheet.documentFor(root), path));
    return sources;
}

} // namespace Assets
