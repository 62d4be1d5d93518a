// The HUD's progress through a level: the goal bar, the step counter and the goal prompt shown at the start.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"

namespace GameMt::Ui {

/// One goal: the kind's picture and the count still to collect, or a done flag once it reaches 0.
class UiPassTargetItem {
public:
    void init(Engine::NodeRef node);
    void refreshIcon(const std::string& key);
    /// Shows the remaining count of the first id, which must be a goal of the running level.
    void refreshCount();
    /// The goal-complete sound plays when the flag first shows, once per goal.
    void refreshCompleteState(int val);

    /// The entry shows the first.
    std::vector<std::string> ids;
    Engine::NodeRef root;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> count;
    /// Absent on entries that show no done state.
    Engine::NodeRef completeFlag;
};

class UiGoal {
public:
    virtual ~UiGoal() = default;
    /// `node` is the HUD root. Makes an entry for each goal of the running level.
    void init(const Engine::NodeRef& node);
    void clear();
    void initItems();
    /// Every entry's count from the running level.
    virtual void refresh();
    /// The picture of the goal for this kind, where collected pieces fly; none when the kind is no goal.
    Engine::NodeRef icon(const std::string& kindId) const;
    /// A piece reached goal `id`, which must have an entry.
    void showCollectAnim(const std::string& id);

    Engine::NodeRef root;
    std::map<std::string, UiPassTargetItem> items;
    Engine::NodeRef itemPrefab;
    Engine::NodeRef itemsRoot;
    Engine::NodeRef collectAnim;
};

class UiStep {
public:
    void init(const Engine::NodeRef& trans);
    /// The moves left. Nothing while unbound.
    void refresh();

    Engine::NodeRef root;
    Engine::Ref<Engine::Text> txt;
};

namespace UiGoalPrompt {
/// The level's goals over the board for a few seconds, with their present counts.
void createAndShow();
/// Fades the prompt away before its time, when a tutorial step needs the board seen; nothing when none shows.
void dismiss();
} // namespace UiGoalPrompt

} // namespace GameMt::Ui
