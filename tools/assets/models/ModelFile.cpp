/*
 * Lists what a file of models asks for without building it: each pair of model and output gives a
 * name, a recipe for the cache and a function that does the work when called. Outputs within a
 * model take the place of those listed ahead of it in the file. The functions share one constant
 * model and copy it when they run.
 */
#include "assets/models/ModelFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Engine/core/Strings.h"
#include "assets/bake/Baker.h"
#include "assets/build/Xml.h"
#include "assets/models/MeshOutput.h"
#include "assets/models/Shapes.h"

namespace Assets {
namespace {

// Begins the recipes of sprites and meshes alike, so a change here makes both anew.
constexpr const char* Version = "model 1";

bool isOutput(const Element& element) {
    return element.tag == "bake" || element.tag == "icon" || element.tag == "mesh";
}

// Taking the outputs away keeps them out of the walk over shapes and out of the model's hash, so
// changing one output leaves the recipes of the others as they were.
std::vector<Element> takeOutputs(Element& model) {
    std::vector<Element> outputs;
    std::ranges::copy_if(model.children, std::back_inserter(outputs), isOutput);
    std::erase_if(model.children, isOutput);
    return outputs;
}

// A sprite that several decals show is listed once for each of them.
void addDecalSprites(const Element& element, std::vector<std::string>& names) {
    if (element.tag == "decal" && !element.string("sprite").empty()) names.push_back(element.string("sprite"));
    for (const Element& child : element.children) addDecalSprites(child, names);
}

void addOutputs(Element source, const std::vector<Element>& outputs, const std::string& path, ModelOutputs& results) {
    // Reading an element marks its attributes, so outputs that are made at the same time each take a copy.
    const auto model = std::make_shared<const Element>(std::move(source));
    const std::string modelHash = hashOf(toXml(*model));
    std::vector<std::string> ingredients;
    addDecalSprites(*model, ingredients);

    for (const Element& output : outputs) {
        const std::string given = replaceAll(output.string("name", "*"), "*", model->required("name"));
        const std::string name = given.starts_with('/') ? given.substr(1) : fmt::format("{}/{}", path, given);
        const std::string recipe = Version + modelHash + toXml(output);
        // Both functions outlive this loop, so they capture the shared pointer and the output by
        // value.
        if (output.tag == "mesh")
            results.meshes.push_back(
                {name, model->where, recipe, [=] { return buildMesh(Element(*model), output).serialize(); }});
        else
            results.sprites.push_back({name, model->where, recipe, ingredients, [=](const Ingredients& pictures) {
                                           return bakeSprite(Element(*model), output, pictures);
                                       }});
    }
}

} // namespace

std::set<std::string, std::less<>> modelElements() {
    std::set<std::string, std::less<>> tags{"models", "model", "bake",     "icon", "mesh",
                                            "group",  "decal", "skeleton", "pose"};
    for (std::string& shape : shapeNames()) tags.insert(std::move(shape));
    return tags;
}

ModelOutputs readModelFile(Element root, const std::string& path) {
    if (root.tag == "library") return {};
    if (root.tag != "models") root.fail("expected <models> or <library>");
    ModelOutputs results;
    // Serves the models that no output precedes: they get one plain bake.
    std::vector<Element> usual{{.tag = "bake", .where = root.where}};
    bool afterOutput = false;
    for (Element& child : root.children) {
        if (isOutput(child)) {
            // The first output after a model starts a new list, and its neighbours join it. In the
            // order bake, icon, A, mesh, B, model A gets the bake and the icon, and B only the
            // mesh.
            if (!std::exchange(afterOutput, true)) usual.clear();
            usual.push_back(std::move(child));
            continue;
        }
        if (child.tag != "model") child.fail("expected a model or an output");
        afterOutput = false;
        // Replaces `usual` for this model alone; the next one falls back on it again.
        const std::vector<Element> own = takeOutputs(child);
        addOutputs(std::move(child), own.empty() ? usual : own, path, results);
    }
    return results;
}

} // namespace Assets
