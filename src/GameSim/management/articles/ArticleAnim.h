// How articles arrive, answer a tap and go.
#pragma once

#include "GameSim/management/articles/Article.h"

namespace GameSim {

namespace ArticleAppearAnim {
/// No name: a drop with a squash. "Fall": the drop alone. Any other: nothing.
void exe(const Ref<Article>& article, const std::string& name);
} // namespace ArticleAppearAnim

namespace ArticleEffect {
/// A puff over the article's drawn area.
void appear(const Ref<Article>& article);
} // namespace ArticleEffect

namespace ArticleAnim {
/// A short pulse.
void select(const NodeRef& trans);
void disappear(const Ref<Article>& article);
} // namespace ArticleAnim

} // namespace GameSim
