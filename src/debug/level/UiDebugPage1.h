// The level's developer page: the running level's id, and rows of buttons that each call one step of the rules or of
// the views with fixed values. It keeps no rules of its own and checks nothing about the level's state: a button
// pressed mid-move does what the operation it calls does then.
#pragma once

#include "Engine/scene/Node.h"

namespace GameMt::Ui {

class UiDebugPage1 {
public:
    /// The pieces that "Flow/btn5" carries onto the board.
    static constexpr const char* CarriedBoosters[] = {"BombV_0", "BombH_0", "Rainbow"};
    /// What "Settle/btn2" sets the score to.
    static constexpr int TestScore = 5000;
    /// What "Prop/btn1" gives of every prop.
    static constexpr int PropsFull = 99;

    /// Writes the level id once; then wires the sections in the order of the page.
    void init(const Engine::NodeRef& node);

    void temp() const;
    void flow() const;
    void settle() const;
    void entityAnim() const;
    void hint() const;
    void performance() const;
    void presentation() const;
    void prop() const;
    void dialogue() const;

    Engine::NodeRef root;

private:
    /// The section's button of that name.
    void wire(const Engine::NodeRef& section, std::string_view button, Engine::Action action) const;
    Engine::NodeRef section(std::string_view name) const;
};

/// Every prop count of the account set to `n`, saved, and shown on the prop bar.
void setAllProps(int n);
/// Moves every piece's view between the effect layer and the first piece layer, keeping where it stands.
void switchPieceLayer();
/// Two pieces made for the occasion whirl about a point under the board's centre; they belong to no cell.
void whirlTwoPieces();

} // namespace GameMt::Ui
