// The GLSL sources: one program for quads and one for meshes.
#pragma once

#include <string>

namespace Engine::Gl::Shaders {

std::string quadVertex();
/// Samples one of `textureCount` textures, by the quad's slot; the one in `atlasSlot`, if any, is the atlas's layers.
std::string quadFragment(int textureCount, int atlasSlot);
std::string meshVertex();
std::string meshFragment();

} // namespace Engine::Gl::Shaders
