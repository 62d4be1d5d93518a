/*
 * Builds the shipped folder from the content folder in the steps of one table. `runBuild` goes
 * through the table, and `runUnlessCurrent` skips a step whose stamp still matches its sources,
 * its results and this program. The steps read markup, lay out world map sections, and draw or
 * encode the rest; costly items are made in parallel through `build.cache`, then gathered on one
 * thread, where name clashes raise a `ContentError`.
 */
#include "assets/Build.h"

#include <fmt/core.h>

#include "assets/build/Parallel.h"
#include "assets/build/Xml.h"
#include "assets/models/ModelFile.h"
#include "assets/pictures/Glyphs.h"
#include "assets/pictures/Svg.h"
#include "assets/sound/Clip.h"
#include "assets/sprites/Atlas.h"
#include "assets/sprites/SvgSheet.h"
#include "assets/tables/Archive.h"
#include "assets/worldmap/Sections.h"

namespace Assets {
namespace {

namespace fs = std::filesystem;

// `Steps` is filled from these lists at start-up, in the order of this file, so they have to stay
// above it.
const std::vector<std::string> CopiedFolders = {"scenes", "templates", "anim", "styles", "pages"};
/// The world map's sections are laid out from these into templates and meshes.
const std::vector<std::string> WorldMapSources = {"worldmap", "config/world_map"};

// Lets the table join lists in place. `a` is taken by value, so the named lists stay unchanged. A
// bare braced list cannot stand beside `+`, which is why one row spells out its vector type.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void copyMarkup(const Build& build) {
    for (const std::string& name : CopiedFolders) {
        const Path folder = build.content / name;
        FileSet files;
        for (const Path& file : filesBelow(folder)) files[file.lexically_relative(folder)] = readFile(file);
        // Templates laid out from the world map join those copied from the content. `emplace`
        // refuses a path already taken, so a clash stops the build instead of one file silently
        // hiding the other.
        if (name == "templates")
            for (auto& [path, bytes] : sectionTemplates(layOutSections(build.content)))
                if (!files.emplace(path, std::move(bytes)).second)
                    throw ContentError(fmt::format("{}: a section is laid out over this template", path));
        replaceFolder(build.shipped / name, files);
    }
}

void copyFonts(const Build& build) {
    replaceFolder(build.shipped / "fonts", {{"Latin.ttf", readFile(Fonts::Latin)},
                                            {"Latin-Bold.ttf", readFile(Fonts::LatinBold)},
                                            {"Chinese.ttf", readFile(Fonts::Chinese)}});
}

void packConfig(const Build& build) {
    constexpr size_t VersionDigits = 12;
    const Path archive = build.shipped / "PersistentData.zip";
    writeZip(archive, configFiles(build.content));
    // Taken from the bytes of the finished archive, so the archive has to be written first, and
    // the version follows its content.
    writeFile(build.shipped / "version.txt", hashOf(readFile(archive)).substr(0, VersionDigits));
}

/// `read` applied to the expanded root and the resource path of every such file below a folder of the content.
/// `reserved` are the tags of the files' own dialect, which the shared definitions leave alone.
template <class Read>
auto readMarkup(const Build& build, const char* folderName, const char* extension,
                const std::set<std::string, std::less<>>& reserved, Read read) {
    const Path folder = build.content / folderName;
    const std::vector<Path> files = filesBelow(folder, extension);
    // Each job fills the slot of its own file, so the jobs need no lock and the results keep the
    // order of `files` whichever ends first.
    std::vector<std::invoke_result_t<Read, Engine::Element, std::string>> results(files.size());
    inParallel(files.size(), [&](size_t i) {
        // One for each file, so that the parallel jobs share no parser state.
        Engine::Markup markup(build.content);
        markup.addShared(build.content / "styles");
        markup.reserve(reserved);
        results[i] = read(markup.load(files[i]), resourcePath(files[i], folder));
    });
    return results;
}

void writeMeshes(const std::vector<MeshSource>& meshes, const Build& build) {
    std::vector<std::string> built(meshes.size());
    inParallel(meshes.size(), [&](size_t i) { built[i] = build.cache.obtain(meshes[i].recipe, meshes[i].build); });
    // Names are compared after the parallel part, in list order, so the same clash blames the same
    // model in each build.
    FileSet files;
    for (size_t i = 0; i < meshes.size(); ++i)
        if (!files.emplace(meshes[i].name + ".mesh", std::move(built[i])).second)
            throw ContentError(
                fmt::format("{}: another model also makes the mesh {}", meshes[i].where, meshes[i].name));
    replaceFolder(build.shipped / "meshes", files);
}

// Models yield both sprites and meshes, so `drawAll` has to wait until the art sheets and the
// models are all in the library.
void drawArt(const Build& build) {
    SpriteLibrary sprites(build.cache);
    std::vector<MeshSource> meshes;
    for (auto& sheet : readMarkup(build, "art", ".svg", {}, readSvgSheet)) sprites.add(std::move(sheet));
    for (ModelOutputs& outputs : readMarkup(build, "models", ".xml", modelElements(), readModelFile)) {
        sprites.add(std::move(outputs.sprites));
        meshes.insert(meshes.end(), outputs.meshes.begin(), outputs.meshes.end());
    }
    // `copyMarkup` lays out the same sections for their templates. Both steps list
    // `WorldMapSources`, so a change to the map renews templates and meshes together.
    for (MeshSource& mesh : sectionMeshes(layOutSections(build.content))) meshes.push_back(std::move(mesh));
    writeMeshes(meshes, build);
    writeAtlases(sprites.drawAll(), build.cache, build.shipped);
}

void makeSounds(const Build& build) {
    const Path folder = build.content / "sound";
    const std::vector<Path> sources = filesBelow(folder);
    std::vector<std::string> clips(sources.size());
    inParallel(sources.size(), [&](size_t i) {
        // The recipe stands for the clip in the cache; the callback is there to make it.
        clips[i] = build.cache.obtain(clipRecipe(sources[i]), [&] { return makeClip(sources[i]); });
    });
    FileSet files;
    for (size_t i = 0; i < sources.size(); ++i)
        if (!files.emplace(resourcePath(sources[i], folder) + ".ogg", std::move(clips[i])).second)
            throw ContentError(fmt::format("{}: another source also makes this clip", sources[i].string()));
    replaceFolder(build.shipped / "sound", files);
}

/// The icon that an installed game gives the desktop, drawn in the art's own paints.
const char* const IconSource = "icon/Bistro.svg";
const char* const IconPicture = "icon.png";
constexpr int IconPixels = 256;

void drawIcon(const Build& build) {
    Engine::Markup markup(build.content);
    markup.addShared(build.content / "styles");
    Engine::Element icon = markup.load(build.content / IconSource);
    // Overrides whatever size the drawing gives itself, so that it fills the 256 by 256 picture.
    icon.set("width", std::to_string(IconPixels));
    icon.set("height", std::to_string(IconPixels));
    writeFile(build.shipped / IconPicture, drawSvg(toXml(icon), Vec2i(IconPixels), icon.where).toPng());
}

// One row of the build. The two lists are what `runUnlessCurrent` watches: a change in a content
// folder that is not listed does not make the step run.
struct Step {
    const char* name;
    /// Below the content folder.
    std::vector<std::string> sources;
    /// Below the shipped folder.
    std::vector<std::string> results;
    void (*run)(const Build&);
};

const Step Steps[] = {
    {"markup", CopiedFolders + WorldMapSources, CopiedFolders, copyMarkup},
    {"fonts", {}, {"fonts"}, copyFonts},
    {"config", {"config"}, {"PersistentData.zip", "version.txt"}, packConfig},
    {"art",
     std::vector<std::string>{"art", "models", "styles"} + WorldMapSources,
     {"atlas", "sprites.xml", "meshes"},
     drawArt},
    {"sound", {"sound"}, {"sound"}, makeSounds},
    {"icon", {"icon", "art"}, {IconPicture}, drawIcon},
};

/// Changes whenever a file at or below one of these names does.
std::string fingerprint(const Path& root, const std::vector<std::string>& names) {
    // Lists path, size and time of last change for each file instead of reading it, so a check
    // stays cheap. A touched file counts as changed even if its bytes are the same. A name may be
    // a single file, such as "version.txt", or a folder.
    std::string listing;
    for (const std::string& name : names) {
        const Path path = root / name;
        for (const Path& file : fs::is_regular_file(path) ? std::vector{path} : filesBelow(path))
            listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                                   fs::last_write_time(file).time_since_epoch().count());
    }
    return hashOf(listing);
}

void runUnlessCurrent(const Step& step, const Build& build) {
    const Path stamp = build.stamps / step.name;
    // `/proc/self/exe` is the running program, so a rebuilt tool runs all its steps again. The
    // sources are fingerprinted before the run: one edited meanwhile no longer matches the stamp,
    // and the next build picks it up.
    const std::string inputs = fingerprint("/proc/self", {"exe"}) + fingerprint(build.content, step.sources);
    // The results are compared too, so a shipped file that was deleted or edited by hand is made
    // again.
    if (tryReadFile(stamp) == inputs + fingerprint(build.shipped, step.results)) return;
    step.run(build);
    // Written last, with the results as they now are. A step that throws leaves no new stamp and
    // is tried again next time.
    writeFile(stamp, inputs + fingerprint(build.shipped, step.results));
}

} // namespace

// Steps run one after another in table order, and an exception ends the build there; steps already
// finished keep their stamps and are skipped next time if nothing changed.
void runBuild(const Build& build) {
    if (!fs::is_directory(build.content)) throw std::runtime_error(build.content.string() + ": no such folder");
    fs::create_directories(build.shipped);
    for (const Step& step : Steps) runUnlessCurrent(step, build);
}

} // namespace Assets
