#include "Ox/extras/text/LanguageSwitcher.h"

#include <regex>

#include "Engine/core/Log.h"
#include "Ox/extras/text/MultiLanguage.h"
#include "Ox/util/Hierarchy.h"

namespace Ox {

using namespace Engine;

std::optional<std::string> LanguageSwitcher::KeyIn(const std::string& text) {
    static const std::regex braced(R"(\{(.*?)\})");
    std::smatch match;
    if (!std::regex_search(text, match, braced)) return std::nullopt;
    return match[1].str();
}

void LanguageSwitcher::Init(const NodeRef& root) {
    Traversal::TraverseDfs(root, [this](const NodeRef& node) {
        const Ref<Text> label = node->tryGet<Text>();
        if (!label) return;
        if (std::optional<std::string> key = KeyIn(label->text())) {
            const auto known = std::ranges::find(m_Mapping, label, &std::pair<Ref<Text>, Item>::first);
            if (known != m_Mapping.end())
                known->second.LangKey = std::move(*key);
            else
                m_Mapping.emplace_back(label, Item{std::move(*key)});
        }
    });
}

void LanguageSwitcher::Refresh() {
    try {
        for (const auto& [label, item] : m_Mapping)
            label->setText(MultiLanguage::Instance().GetString(item.LangKey).value_or(""));
    } catch (const std::exception& error) {
        Log::info("language switch stopped: {}", error.what());
    }
}

void LanguageSwitcher::Refresh(const NodeRef& root) {
    try {
        Traversal::TraverseDfs(root, [](const NodeRef& node) {
            const Ref<Text> label = node->tryGet<Text>();
            if (!label) return;
            const std::optional<std::string> key = KeyIn(label->text());
            if (!key) return;
            if (std::optional<std::string> text = MultiLanguage::Instance().GetString(*key))
                label->setText(std::move(*text));
        });
    } catch (const std::exception& error) {
        Log::info("language switch stopped: {}", error.what());
    }
}

} // namespace Ox
