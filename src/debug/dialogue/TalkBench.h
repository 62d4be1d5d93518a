// A developer scene for conversations: plays a dialogue group on a tap and shows how it ended.
#pragma once

#include "Engine/Engine.h"

namespace Bistro::Debug {

class TalkBench : public Engine::Component {
public:
    static constexpr const char* SceneName = "Talk";
    static constexpr const char* GroupId = "1";

    /// Once the scene's nodes stand.
    void load(const Engine::Element& element) override;

private:
    Engine::Ref<Engine::Text> status;
};

} // namespace Bistro::Debug
