/*
 * Hands callbacks from other threads to a node that runs them during its update. Invoke appends to
 * the queue under its lock, Init gives the node's detector that queue, and the detector takes from
 * the front, so calls run in posting order.
 */
#include "Ox/extras/util/MainThreadInvoke.h"

#include "Engine/core/Log.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Scenes.h"

namespace Ox {

void MainThreadInvoke::Detector::update(float) {
    // Unset until Init assigns it, after the component has been added.
    if (!m_q) return;
    Engine::Action next;
    {
        const std::lock_guard guard(m_q->lock);
        if (m_q->callbacks.empty()) return;
        next = std::move(m_q->callbacks.front());
        m_q->callbacks.pop_front();
    }
    if (next) Engine::Log::guarded("a call handed to the main thread", next);
}

void MainThreadInvoke::Init() {
    Engine::NodeRef node;
    for (const Engine::NodeRef& root : Engine::Scenes::roots())
        if (root->name == NodeName) node = root;
    if (!node) {
        node = Engine::Node::create(NodeName);
        Engine::Scenes::keep(node);
    }
    node->getOrAdd<Detector>()->m_q = m_q;
}

void MainThreadInvoke::Invoke(Engine::Action fn) {
    const std::lock_guard guard(m_q->lock);
    m_q->callbacks.push_back(std::move(fn));
}

} // namespace Ox
