// The XML dialect of all content: definitions, styles, includes, loops and arithmetic. See docs/markup.md.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

/// A fault in a content file; the message begins with its file and line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> tryParseColor(std::string_view text);
/// Numbers separated by commas or blanks.
std::optional<std::vector<float>> tryParseNumbers(std::string_view text);

/// One fully expanded element. The typed getters throw `ContentError` on a malformed value.
class Element {
public:
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool read = false;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The character data directly inside the element.
    std::string body;
    /// "file:line".
    std::string where;

    bool has(std::string_view name) const;
    void set(std::string_view name, std::string value);

    std::string required(std::string_view name) const;
    std::string string(std::string_view name, std::string_view fallback = {}) const;
    float number(std::string_view name, float fallback = 0) const;
    int integer(std::string_view name, int fallback = 0) const;
    bool flag(std::string_view name, bool fallback = false) const;
    std::vector<float> numbers(std::string_view name) const;
    /// One number stands for all components; a `vec3` given two numbers keeps the fallback's z.
    Vec2 vec2(std::string_view name, Vec2 fallback = Vec2(0)) const;
    Vec3 vec3(std::string_view name, Vec3 fallback = Vec3(0)) const;
    /// "all", "horizontal,vertical" or "left,bottom,right,top".
    Insets insets(std::string_view name, Insets fallback = {}) const;
    Color color(std::string_view name, Color fallback = White) const;
    /// The enumerator whose position in `names` the value has.
    template <class Enum>
    Enum choice(std::string_view name, std::initializer_list<std::string_view> names, Enum fallback) const {
        return has(name) ? static_cast<Enum>(indexIn(name, names)) : fallback;
    }

    [[noreturn]] void fail(std::string_view problem) const;
    /// Fails on an attribute that nothing has read, which is how a misspelt one is caught.
    void rejectUnread() const;

private:
    const Attribute* read(std::string_view name) const;
    int indexIn(std::string_view name, std::initializer_list<std::string_view> names) const;
};

/// Reads and expands markup files.
class Markup {
public:
    /// `root` is the folder that `<import>` and `<include>` paths start from.
    explicit Markup(std::filesystem::path root);
    ~Markup();

    /// Makes the definitions, styles and constants of every file in `folder` known to all later loads.
    void addShared(const std::filesystem::path& folder);
    /// Tags that the reader gives a meaning of its own, which no definition takes over: the shared styles may define
    /// an `icon` widget while a model's `<icon>` stays an output.
    void reserve(std::set<std::string, std::less<>> tags);
    /// The expanded root element of `file`. Throws `ContentError`.
    Element load(const std::filesystem::path& file);
    /// Every file read so far, for incremental builds.
    const std::set<std::filesystem::path>& filesRead() const;

private:
    class Expander;
    std::unique_ptr<Expander> expander;
};

} // namespace Engine
