// The commands of a story script: plain records that the parser fills from the story table and the player acts on.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Common/config/Tables.h"
#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"

namespace GameSim {

struct Role;

/// Names a role for the rest of the script: a ready one that code puts in, or a new one of a type.
struct NarrateData_RoleDefine {
    Engine::Ref<Role> role;
    std::string roleIdOrig;
    /// The alias the script's other commands use.
    std::string roleId;
};

/// Puts a role on the cell nearest `pos` at once.
struct NarrateData_RoleSet {
    std::string roleId;
    Engine::Vec3 pos{0};
    int orien = -1;
};

struct NarrateData_RoleMove {
    std::string roleId;
    /// Read, never used: a walk starts where the role stands.
    Engine::Vec3 start{0};
    Engine::Vec3 end{0};
    /// The facing to turn to on arrival; -1 keeps the one it arrives with.
    int orien = -1;
};

struct NarrateData_RoleSpeak {
    std::string roleId;
    std::string strId;
    std::string str;
    /// Seconds; a negative one keeps the bubble until it is hidden.
    float duration = -1;
    float delay = 0;
};

struct NarrateData_RoleAnim {
    std::string roleId;
    std::string animName;
};

struct NarrateData_RoleCmd {
    std::string roleId;
    std::string type;
};

struct NarrateData_Camera {
    bool startEnabled = false;
    Engine::Vec3 start{0}, end{0}, offset{0};
    /// Seconds; zero or less arrives at once.
    float duration = -1;
    std::string followRoleId;
    bool followStop = false;
    float followMoveDuration = 0.5f;
};

/// The script waits this long.
struct NarrateData_Interval {
    float duration = 0;
};

/// One line in the conversation window; the script waits for the player to read it.
struct NarrateData_Dialogue {
    Common::CfgDialogue::Item cfg;
    /// Set by code: closes the window and goes on at once.
    bool isEnd = false;
    std::string roleId;
};

/// A full-screen animation laid over the interface for the length of its "Show" clip.
struct NarrateData_Anim {
    std::string id;
};

/// The empty alternative is a command that does nothing.
using NarrateItem = std::variant<std::monostate, NarrateData_RoleDefine, NarrateData_RoleSet, NarrateData_RoleMove,
                                 NarrateData_RoleSpeak, NarrateData_RoleAnim, NarrateData_RoleCmd, NarrateData_Camera,
                                 NarrateData_Interval, NarrateData_Dialogue, NarrateData_Anim>;
using NarrateItems = std::vector<NarrateItem>;

/// A holder of one script's commands.
struct NarrateData {
    NarrateItems data;
};

} // namespace GameSim
