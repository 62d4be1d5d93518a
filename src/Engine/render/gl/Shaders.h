// The GLSL sources: one program for quads and one for meshes.
#pragma once

#include <string>

namespace Engine::Gl::Shaders {

std::string quadVertex();
/// Samples one of `textureCount` textures, by the quad's slot.
std::string quadFragment(int textureCount);
std::string meshVertex();
std::string meshFragment();

} // namespace Engine::Gl::Shaders
