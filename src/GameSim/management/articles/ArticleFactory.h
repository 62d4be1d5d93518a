// Makes articles from the rows of the article table, and finds their pictures and names.
#pragma once

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgArticle.h"

namespace GameSim {

namespace ArticleFactory {
/// An article's node is named this and its id.
inline const std::string NodePrefix = "Article#";

/// Wraps `root`, or else a new copy of the row's template, which is not yet placed. The row must exist.
Ref<Article> create(const std::string& id, const NodeRef& root = {});
/// The picture that the build list shows, or none.
Ref<Image> getPreviewImage(const std::string& id);
} // namespace ArticleFactory

namespace ArticleCfgParser {
/// Gives a new article the orientation, seats, footprint, type and components that its row asks for.
void exe(const Ref<Article>& article, const CfgArticleItem& cfgItem);
} // namespace ArticleCfgParser

namespace ArticleStringHelper {
/// The string key of the name.
std::string getNameKey(const std::string& id);
std::string getName(const std::string& id);
std::string getDescription(const std::string& id);
} // namespace ArticleStringHelper

namespace BuildStringHelper {
/// The "Id" forms give the string key, the "Name" forms its text.
std::string getBuildLocationId(const std::string& id);
std::string getBuildLocationName(const std::string& id);
std::string getClassificationId(const std::string& classification);
std::string getClassificationName(const std::string& classification);
} // namespace BuildStringHelper

} // namespace GameSim
