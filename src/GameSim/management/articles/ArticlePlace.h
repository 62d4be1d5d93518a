// Puts articles on the world's layers, hands them to the systems of their type, and takes them out again.
#pragma once

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgArticle.h"

namespace GameSim {

struct Vertex;

namespace ArticlePlace {
/// On the ground layer this also blocks the footprint and starts whatever the article does.
void place(const Ref<Article>& article, Vec3 pos, PlaceLayer layer, AlignmentType alignmentType);
/// At position `slot` of a build location, as one of its articles.
void place(const Ref<Article>& article, const CfgBuildLocItem& loc, size_t slot);
/// Only shows it, as a preview: nothing is listed and no tile is blocked.
void placeView(const Ref<Article>& article, Vec3 pos, PlaceLayer layer, AlignmentType alignmentType);
/// Hands the article to the lists of its type.
void setup(const Ref<Article>& article);
void remove(const Ref<Article>& article);
/// The reverse of `placeView`.
void removeView(const Ref<Article>& article);

NodeRef getParent(PlaceLayer layer);
Vec3 getPos(Vec3 pos, AlignmentType type);
/// The walkable tiles that an article of this id would cover, anchored at the tile under `pos`.
std::vector<Vertex*> tilesUnder(const std::string& articleId, Vec3 pos);
} // namespace ArticlePlace

namespace PreinstallArticle {
/// Adopts the "Article#..." nodes that the scene carries on its ground layer.
void exe();
} // namespace PreinstallArticle

} // namespace GameSim
