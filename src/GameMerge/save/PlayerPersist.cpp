/*
 * Copies the record of `Player::ins` to and from its XML file. `save` and `load` must use the same
 * element names: a name changed in both still leaves the values in existing files unread.
 */
#include "GameMerge/save/PlayerPersist.h"

#include "Common/account/XmlHelper.h"
#include "GameMerge/save/Player.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/data/XmlFile.h"

namespace GameMerge::PlayerPersist {

std::string path() { return Ox::PathHelper::GetPersistentDataPath() + "/user/merge.xml"; }

void save() {
    const Player& player = Player::ins();
    Ox::XmlFile::save(path(), [&](pugi::xml_node root) {
        // Only the current stamina is stored, even above the maximum; the maximum itself comes
        // from `MuscleMax`.
        Common::XmlHelper::create(root, "Muscle", player.muscle.current);
        Common::XmlHelper::create(root, "GoalCompleted", player.goalCompleted);
    });
}

void load() {
    Player& player = Player::ins();
    Ox::XmlFile::load(path(), [&](pugi::xml_node root) {
        // A number that cannot be read keeps what the record holds.
        player.muscle.current = Common::XmlHelper::readInt(root, "Muscle", player.muscle.current);
        Common::XmlHelper::read(root.child("GoalCompleted"), player.goalCompleted);
    });
}

} // namespace GameMerge::PlayerPersist
