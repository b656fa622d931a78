#pragma once
// Sub-meshes drawn by the shader renderer: each gets its own converted copy of its
// material, named after the mesh file, the sub-mesh and the material.
#include <OgrePrerequisites.h>

namespace Ogre
{
struct FixedFuncEmuConfig;
class VertexBufferDeclaration;

// The vertex elements the sub-mesh draws with and its skinning (bones, weights).
void fillVertexBufferDeclaration(const SubMesh& subMesh, VertexBufferDeclaration& declaration);

// Gives the sub-mesh "<file>_<index>_<material>_FixedFuncEmuShader", made and converted
// when it does not exist yet. Conversion errors propagate.
void convertToFixedFuncEmuShader(SubMesh& subMesh, const FixedFuncEmuConfig& config, bool planarShadow,
                                 const float shadowPlane[4], const float shadowLight[4]);

// All sub-meshes or none: on a failure every sub-mesh gets its material back (so its
// skinning stays on the CPU), one line is logged and false comes back.
bool convertToFixedFuncEmuShader(Mesh& mesh, const FixedFuncEmuConfig& config, bool planarShadow,
                                 const float shadowPlane[4], const float shadowLight[4]);
} // namespace Ogre
