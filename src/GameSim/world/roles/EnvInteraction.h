// Customers on their way out stopping at the decorations: the air conditioner, the aquarium, the music player, the
// food cabinet and the vending machine. Two customers never use one stand cell.
#pragma once

#include <vector>

#include "GameSim/world/roles/Role.h"

namespace GameSim {

namespace EnvInteraction {
/// Chooses whether and where the role stops, and then sends it out of the world.
void exe(Role& role);
/// Gives the role its decor record, with no cell chosen.
void handleCom(Role& role);
} // namespace EnvInteraction

// Each kind walks the role to a free stand cell beside its article, uses the article there for a few seconds and then
// completes; with no such article, or no free cell, it completes at once. Its cells are listed in the order they are
// tried, a missing one as none.

namespace EnvInteraction_AirConditioner {
void exe(Role& role, Action onComplete);
std::vector<Ref<Vertex>> getVerts(const Article& article);
/// On arrival at the stand cell.
void moveComplete(Role& role, Action onComplete);
} // namespace EnvInteraction_AirConditioner

namespace EnvInteraction_Aquarium {
void exe(Role& role, Action onComplete);
std::vector<Ref<Vertex>> getVerts(const Article& article);
/// On arrival at the stand cell.
void moveComplete(Role& role, Action onComplete);
} // namespace EnvInteraction_Aquarium

namespace EnvInteraction_MusicPlayer {
void exe(Role& role, Action onComplete);
std::vector<Ref<Vertex>> getVerts(const Article& article);
/// On arrival at the stand cell.
void moveComplete(Role& role, Action onComplete);
void playAnim(Role& role);
} // namespace EnvInteraction_MusicPlayer

namespace EnvInteraction_FoodCabinet {
void exe(Role& role, Action onComplete);
std::vector<Ref<Vertex>> getVerts(const Article& article);
/// On arrival at the stand cell.
void moveComplete(Role& role, Action onComplete);
} // namespace EnvInteraction_FoodCabinet

namespace EnvInteraction_VendingMachine {
void exe(Role& role, Action onComplete);
std::vector<Ref<Vertex>> getVerts(const Article& article);
/// On arrival at the stand cell.
void moveComplete(Role& role, Action onComplete);
} // namespace EnvInteraction_VendingMachine

namespace EnvInteractionLocationHelper {
/// Whether another role has chosen the cell and stands on it.
bool testVert(const Role& role, const Ref<Vertex>& vert);
/// The first candidate not taken. A candidate of none ends the search with none.
Ref<Vertex> selectVert(const Role& role, const std::vector<Ref<Vertex>>& verts);
} // namespace EnvInteractionLocationHelper

/// Watches the roles on their way to a stand cell, and sends one whose cell was taken elsewhere.
namespace EnvInteractionLocationSys {
std::vector<Ref<Role>>& list();
/// Watches once a second until the scene ends.
void start();
void update();
/// Whether the role's cell was taken, in which case it has chosen again.
bool check(Role& role);
} // namespace EnvInteractionLocationSys

} // namespace GameSim
