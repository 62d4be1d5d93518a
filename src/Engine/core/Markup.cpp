/*
 * Reads XML files into element trees and expands constants, styles, definitions, imports, includes
 * and loops until plain elements remain. `SourceReader` gives the tree as written, and
 * `Expander::expand` walks it, passing values through `resolve` and appending what each element
 * produces to an output list. Names live in a chain of `Scope` objects that ends at the shared
 * one, so shared folders must be added before a file that uses them is loaded. Parsed files stay
 * cached because definitions point into them.
 */
#include "Engine/core/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <utility>

#include "Engine/core/Expression.h"
#include "Engine/core/Strings.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr int MaxNesting = 200;
constexpr double MaxRepeats = 100'000;

/// Turns a file into elements just as they are written.
class SourceReader {
public:
    SourceReader(const fs::path& file, std::string shownName) : name(std::move(shownName)) {
        // Binary mode keeps line ends as they are, so the parser's byte offsets match those in
        // `lineEnds`.
        std::ifstream stream(file, std::ios::binary);
        if (!stream) throw ContentError(name + ": the file cannot be read");
        text.assign(std::istreambuf_iterator<char>(stream), {});
        for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at) lineEnds.push_back(at);
    }

    Element read() const {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        if (!result) throw ContentError(fmt::format("{}: {}", place(result.offset), result.description()));
        return convert(document.document_element());
    }

private:
    std::string place(ptrdiff_t offset) const {
        const auto line = std::ranges::lower_bound(lineEnds, static_cast<size_t>(offset)) - lineEnds.begin() + 1;
        return fmt::format("{}:{}", name, line);
    }

    Element convert(pugi::xml_node node) const {
        Element element;
        element.tag = node.name();
        element.where = place(node.offset_debug());
        for (const pugi::xml_attribute attribute : node.attributes()) element.set(attribute.name(), attribute.value());
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element)
                element.children.push_back(convert(child));
            else
                element.body += child.value();
        }
        return element;
    }

    std::string name, text;
    std::vector<size_t> lineEnds;
};

struct Scope;

// Owns neither part. The source lives in the expander's cache, and the scope is the one whose map
// holds this entry, so it must not move once something is defined in it.
struct Definition {
    const Element* source;
    const Scope* scope;
};

/// The children given to a defined element, until a `<slot/>` takes them.
struct Slot {
    std::vector<Element> children;
    bool taken = false;
};

// `std::less<>` allows a lookup by `string_view` without making a string.
template <class Value>
using Names = std::map<std::string, Value, std::less<>>;

struct Scope {
    const Scope* outer = nullptr;
    Slot* slot = nullptr;
    std::vector<const Scope*> imports;
    Names<std::string> variables;
    Names<Definition> definitions;
    Names<Element> styles;

    // The new scope points back to this one and must not outlive it. It keeps the slot, so a
    // `<slot/>` within a loop still finds the children of the call.
    Scope inner() const { return {this, slot}; }

    // The nearest name wins: own names first, then those of the imports, then the same again one
    // scope further out.
    template <class Value>
    const Value* find(Names<Value> Scope::*names, std::string_view name) const {
        const Value* value = findHere(names, name);
        return value || !outer ? value : outer->find(names, name);
    }

private:
    // Follows the imports of an import, but not its outer scope, which is the shared one that the
    // importing chain reaches by itself.
    template <class Value>
    const Value* findHere(Names<Value> Scope::*names, std::string_view name) const {
        if (const auto found = (this->*names).find(name); found != (this->*names).end()) return &found->second;
        for (const Scope* imported : imports)
            if (const Value* value = imported->findHere(names, name)) return value;
        return nullptr;
    }
};

std::string substituteIn(const Element& source, std::string_view text, const Scope& scope) {
    try {
        return substitute(text, [&](std::string_view name) { return scope.find(&Scope::variables, name); });
    } catch (const ParseError& error) {
        source.fail(fmt::format("{} in \"{}\"", error.what(), trim(text)));
    }
}

bool isCondition(std::string_view attribute) { return attribute == "if" || attribute == "unless"; }

bool isWanted(const Element& source, const Scope& scope) {
    const auto holds = [&](const char* name) { return isTruthy(substituteIn(source, source.string(name), scope)); };
    // With both attributes present, both must agree.
    return (!source.has("if") || holds("if")) && !holds("unless");
}

/// SVG has a `style` attribute of its own, which always holds a colon.
bool namesStyles(const Element::Attribute& attribute) {
    return attribute.name == "style" && attribute.value.find(':') == std::string::npos;
}

/// Sets an attribute; lists of components add up instead.
void overlay(Element& element, const Element::Attribute& attribute) {
    // For example, "a" overlaid with "b" becomes "a b", while for other names the newer value
    // replaces the older one.
    const bool addsUp = attribute.name == "with" && element.has("with");
    element.set(attribute.name, addsUp ? element.string("with") + " " + attribute.value : attribute.value);
}

/// The element without its children, with its values worked out and its styles laid under them.
Element resolve(const Element& source, const Scope& scope) {
    Element result{source.tag, {}, {}, substituteIn(source, source.body, scope), source.where};
    std::vector<Element::Attribute> own;
    for (const Element::Attribute& written : source.attributes) {
        // `expand` has already judged the conditions, and they must not end up in the result.
        if (isCondition(written.name)) continue;
        Element::Attribute attribute{written.name, substituteIn(source, written.value, scope)};
        if (!namesStyles(attribute)) {
            own.push_back(std::move(attribute));
            continue;
        }
        for (const std::string& name : splitNonEmpty(attribute.value)) {
            const Element* style = scope.find(&Scope::styles, name);
            if (!style) source.fail(fmt::format("unknown style \"{}\"", name));
            for (const Element::Attribute& styled : style->attributes) overlay(result, styled);
        }
    }
    // Own attributes go on last, so they beat styles wherever they were written: a style with size
    // 20 on an element with size 12 gives 12. Among styles, the later name wins.
    for (const Element::Attribute& attribute : own) overlay(result, attribute);
    return result;
}

void erase(Element& element, std::string_view name) {
    std::erase_if(element.attributes, [&](const Element::Attribute& attribute) { return attribute.name == name; });
}

void append(std::vector<Element>& to, std::vector<Element> elements) {
    std::ranges::move(elements, std::back_inserter(to));
}

/// Gives what a definition or an include produced the attributes and children of the element that asked for it.
void layOver(Element& produced, Element use) {
    for (const Element::Attribute& attribute : use.attributes) overlay(produced, attribute);
    append(produced.children, std::move(use.children));
    produced.body += use.body;
    // Later complaints then point to the place of use, not to the definition.
    produced.where = std::move(use.where);
}

} // namespace

class Markup::Expander {
public:
    explicit Expander(fs::path rootFolder) : root(std::move(rootFolder)) {}

    // What the children produce is dropped; only their declarations remain, in `shared`.
    void addShared(const fs::path& file) { expandChildren(sourceOf(file), shared); }

    Element load(const fs::path& file) {
        // An exception leaves `expand` before it counts down again, so each load starts afresh.
        depth = 0;
        return expandFile(file);
    }

    std::set<fs::path> files;
    std::set<std::string, std::less<>> reserved;

private:
    const Element& sourceOf(const fs::path& file) {
        if (const auto found = sources.find(file); found != sources.end()) return found->second;
        // Recorded before reading, so a file that turns out to be malformed is listed too.
        files.insert(file);
        // The right side runs first, so a failed read leaves no empty entry behind. References
        // into the map stay valid as it grows.
        return sources[file] = SourceReader(file, file.lexically_proximate(root).string()).read();
    }

    fs::path fileNamedBy(const Element& element) const {
        // Paths start at the root folder, not at the file that names them; "ui/button" means
        // "ui/button.xml" below the root.
        fs::path file = root / element.required("src");
        if (!file.has_extension()) file += ".xml";
        if (!fs::exists(file)) element.fail(fmt::format("there is no file \"{}\"", element.string("src")));
        return file;
    }

    Element expandFile(const fs::path& file) {
        const Element& source = sourceOf(file);
        // The file sees the shared names but none from the file that includes it.
        Scope scope = shared.inner();
        std::vector<Element> produced;
        expand(source, scope, produced);
        if (produced.size() != 1) source.fail("a file must make exactly one root element");
        return std::move(produced.front());
    }

    std::vector<Element> expandChildren(const Element& source, Scope& scope) {
        std::vector<Element> produced;
        // Children share one scope and go in order, so a declaration serves the siblings after it.
        for (const Element& child : source.children) expand(child, scope, produced);
        return produced;
    }

    Element resolveWithChildren(const Element& source, const Scope& scope) {
        Element result = resolve(source, scope);
        // Declarations among the children end with this element.
        Scope inner = scope.inner();
        result.children = expandChildren(source, inner);
        return result;
    }

    /// `leftOver`, when given, holds attributes of an outer call for the first element made here.
    void expand(const Element& source, Scope& scope, std::vector<Element>& out, Element* leftOver = nullptr) {
        // Comes before anything else is worked out, so an unwanted element may hold names that do
        // not exist.
        if (!isWanted(source, scope)) return;
        // Plain nested elements count as well, since each level of children comes through here.
        if (++depth > MaxNesting) source.fail("definitions or includes go round in a circle");

        const std::string& tag = source.tag;
        // These tags are matched before definitions, so a definition of the same name is never
        // called. A `style` without a name is an ordinary element, and reserved tags skip the
        // definitions.
        if (tag == "const")
            declareConstants(source, scope);
        else if (tag == "style" && source.has("name"))
            declareStyle(source, scope);
        else if (tag == "define")
            scope.definitions[source.required("name")] = {&source, &scope};
        else if (tag == "import")
            scope.imports.push_back(&importedScope(fileNamedBy(resolve(source, scope))));
        else if (tag == "include")
            out.push_back(include(resolveWithChildren(source, scope)));
        else if (tag == "repeat")
            repeat(source, scope, out);
        else if (tag == "each")
            each(source, scope, out);
        else if (tag == "slot")
            fillSlot(source, scope, out);
        else if (const Definition* definition = reserved.contains(tag) ? nullptr : scope.find(&Scope::definitions, tag))
            append(out, callWith(*definition, resolveWithChildren(source, scope), leftOver));
        else
            out.push_back(resolveWithChildren(source, scope));
        --depth;
    }

    static void declareConstants(const Element& source, Scope& scope) {
        // Each constant is stored before the next is worked out: with a="2", a following
        // b="${a*3}" gives 6.
        for (const Element::Attribute& constant : source.attributes)
            if (!isCondition(constant.name))
                scope.variables[constant.name] = substituteIn(source, constant.value, scope);
    }

    static void declareStyle(const Element& source, Scope& scope) {
        // Values are fixed here, at the declaration, and a style may build on earlier ones through
        // its own `style` attribute.
        Element style = resolve(source, scope);
        const std::string name = style.string("name");
        // Otherwise the style's name would be laid over the elements that use it.
        erase(style, "name");
        scope.styles[name] = std::move(style);
    }

    const Scope& importedScope(const fs::path& file) {
        if (const auto found = imported.find(file); found != imported.end()) return *found->second;
        // On the heap, so that its address holds when it moves into the map: definitions made
        // during the expansion already point to it. It is stored only afterwards, so files that
        // import each other run into the nesting limit.
        auto scope = std::make_unique<Scope>(shared.inner());
        expandChildren(sourceOf(file), *scope);
        return *(imported[file] = std::move(scope));
    }

    Element include(Element use) {
        Element included = expandFile(fileNamedBy(use));
        erase(use, "src");
        // Cancels the change of place in `layOver`, so the result keeps its place in the included
        // file.
        use.where = included.where;
        layOver(included, std::move(use));
        return included;
    }

    void repeat(const Element& source, const Scope& scope, std::vector<Element>& out) {
        const Element loop = resolve(source, scope);
        const double from = loop.number("from"), to = loop.number("to"), step = loop.number("step", 1);
        // The small extra saves the last round from rounding errors. From 0 to 1 by 0.1, the
        // division gives about 9.9999999, and round 10 would be lost without it.
        const double last = (to - from) / step + 1e-4;
        // Written as a negation so that NaN, from a zero step between equal ends, fails too. A
        // negative `last` simply makes no rounds.
        if (!(last < MaxRepeats)) loop.fail("too many rounds");
        for (int round = 0; round <= last; ++round) {
            Scope inner = scope.inner();
            // Multiplying avoids the error that repeated adding would build up, and six
            // significant digits turn 0.3000000045 into "0.3".
            inner.variables[loop.string("var", "i")] = fmt::format("{:g}", from + round * step);
            append(out, expandChildren(source, inner));
        }
    }

    void each(const Element& source, const Scope& scope, std::vector<Element>& out) {
        const Element loop = resolve(source, scope);
        const std::vector<std::string> names = splitNonEmpty(loop.required("var"));
        const std::vector<std::string> values = splitNonEmpty(loop.required("in"), "; \t\r\n");
        // The test for no names also keeps the remainder from dividing by zero.
        if (names.empty() || values.size() % names.size() != 0)
            loop.fail("every item needs one value for each variable");
        // With var="name cost" and in="tea 2; milk 3", the first round has name "tea" and cost
        // "2", the second "milk" and "3".
        for (size_t first = 0; first < values.size(); first += names.size()) {
            Scope inner = scope.inner();
            // Set first, so a loop variable that is itself called "index" replaces it.
            inner.variables["index"] = std::to_string(first / names.size());
            for (size_t i = 0; i < names.size(); ++i) inner.variables[names[i]] = values[first + i];
            append(out, expandChildren(source, inner));
        }
    }

    static void fillSlot(const Element& source, const Scope& scope, std::vector<Element>& out) {
        if (!scope.slot) source.fail("a slot belongs inside a definition");
        // Copied, not moved, so a second slot in the same definition gets the children too. They
        // were already expanded in the caller's scope.
        append(out, scope.slot->children);
        scope.slot->taken = true;
    }

    /// A body that begins with another call hands that call the attributes left over from its own, so that they can be
    /// its parameters; they stay for a later element if it makes nothing.
    std::vector<Element> callWith(const Definition& definition, Element use, Element* leftOver) {
        if (!leftOver) return call(definition, std::move(use));
        for (const Element::Attribute& attribute : leftOver->attributes) overlay(use, attribute);
        std::vector<Element> produced = call(definition, std::move(use));
        // The inner call has used them; laying them on again in the outer call would double a
        // `with` list.
        if (!produced.empty()) leftOver->attributes.clear();
        return produced;
    }

    std::vector<Element> call(const Definition& definition, Element use) {
        Slot slot{std::exchange(use.children, {})};
        // The body sees the names around its definition, not those around the call.
        Scope scope{definition.scope, &slot};
        // Each attribute of the definition other than its name is a parameter with a default. A
        // default may use earlier parameters: with w="10" h="${w*2}", a call with w="4" gets h =
        // 8.
        for (const Element::Attribute& parameter : definition.source->attributes) {
            if (parameter.name == "name") continue;
            scope.variables[parameter.name] = use.has(parameter.name)
                                                  ? use.string(parameter.name)
                                                  : substituteIn(*definition.source, parameter.value, scope);
            // What remains in `use` is no parameter and goes to the first element produced.
            erase(use, parameter.name);
        }

        std::vector<Element> produced;
        for (const Element& child : definition.source->children)
            expand(child, scope, produced, produced.empty() ? &use : nullptr);
        // Without a slot, the children are appended to those of the first element. If the body
        // makes nothing, they are dropped with the rest of the call.
        if (!slot.taken) use.children = std::move(slot.children);
        if (!produced.empty()) layOver(produced.front(), std::move(use));
        return produced;
    }

    fs::path root;
    std::map<fs::path, Element> sources;
    std::map<fs::path, std::unique_ptr<Scope>> imported;
    Scope shared;
    int depth = 0;
};

Markup::Markup(fs::path root) : expander(std::make_unique<Expander>(std::move(root))) {}

// Defined here because `Expander` is complete only in this file, and the owning pointer needs that
// to destroy it.
Markup::~Markup() = default;

void Markup::addShared(const fs::path& folder) {
    // Directory order is unspecified, so the set sorts the files: a later one can use and replace
    // the names of an earlier one. A missing folder counts as an empty one.
    std::set<fs::path> inOrder;
    std::error_code missingFolder;
    for (const auto& entry : fs::directory_iterator(folder, missingFolder))
        if (entry.path().extension() == ".xml") inOrder.insert(entry.path());
    for (const fs::path& file : inOrder) expander->addShared(file);
}

// Replaces the earlier set; the tags are checked when an element is expanded, so this must come
// before loading.
void Markup::reserve(std::set<std::string, std::less<>> tags) { expander->reserved = std::move(tags); }

Element Markup::load(const fs::path& file) { return expander->load(file); }

const std::set<fs::path>& Markup::filesRead() const { return expander->files; }

} // namespace Engine
