// The restaurant overlay's path-finding editor: shows the walkable map with its blocked cells and the paths people
// take, lays out and logs the older rectangular grid, and blocks or frees the cell under a tap.
#pragma once

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Pointer.h"

namespace GameSim {

/// "Isometric".
class PathFinding {
public:
    void init(const Engine::NodeRef& panel);
    /// Flips the blocking of the cell nearest the tap; the colours show it at the next change of blocking.
    static void onPointerUp(const Engine::PointerEvent& event);
    /// Shows the walkable map and switches its drawing on, or hides it and switches the drawing off.
    static void show();
    /// The older grid's size and blocked cells, as one text for the log.
    static std::string mapData(int x0, int y0, int x1, int y1);

private:
    Engine::NodeRef section;
    /// Over the whole screen, under the panel, taking the taps that paint.
    Engine::NodeRef touchSetBlock;
    Engine::Ref<Engine::InputField> input;
};

} // namespace GameSim
