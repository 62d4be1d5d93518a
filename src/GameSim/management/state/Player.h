// The restaurant's progress, its file "user/sim.xml", and the state of a new game. Money is in `Common::Account`.
#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <string>

#include "GameSim/management/tasks/TaskType.h"

namespace GameSim {

struct Player {
    struct BuildItem {
        std::string id;
        tsl::ordered_set<int> owned;
        /// The grade whose articles stand.
        int current = -1;
    };
    /// The index of the current task of each line.
    struct Task {
        int main = 0;
        tsl::ordered_map<TaskType, int> achievement;
    };
    struct Record {
        int receivingCustomer = 0;
        int attractCustomer = 0;
        int rubbish = 0;
    };

    static Player& ins();

    /// Adds one to a counter of both records: `count(&Player::Record::rubbish)`.
    void count(int Record::*counter) {
        ++(recordTotal.*counter);
        ++(record.*counter);
    }

    /// Learned dishes and hired staff, each with its grade index.
    tsl::ordered_map<std::string, int> food;
    tsl::ordered_map<std::string, int> employee;
    tsl::ordered_map<std::string, BuildItem> build;
    /// Nothing reads it, and it is not saved; the developer's overlay sets it back when it clears the furniture.
    int progress = 0;
    Task task;
    Record recordTotal;
    /// Since the last main task was received.
    Record record;
    /// Customer types whose introduction has been played.
    tsl::ordered_set<std::string> narrativeCustomerUnlock;
    tsl::ordered_set<std::string> obstacleCleared;
    /// Finished tutorials.
    tsl::ordered_set<std::string> guide;
};

namespace PlayerPersist {
constexpr float AutoSaveSeconds = 10;

/// Lays the file over the model. An unreadable file is set aside and changes nothing.
void load();
/// Reads the file first when nothing has yet, so that what was paid in before keeps the rest of the file.
void save();
/// Every `AutoSaveSeconds` until the scene's tweens are killed.
void startAutoSave();
/// For the scene's release: saves once more if the autosave was running.
void stopAutoSave();
} // namespace PlayerPersist

namespace DefualtEnv {
/// The state of a new game. Saves nothing.
void setup();
} // namespace DefualtEnv

} // namespace GameSim
