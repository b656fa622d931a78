#pragma once
#include <OgrePrerequisites.h>

namespace Ogre
{
struct FixedFuncEmuConfig;

namespace Ext
{
class ResourceManagerHelper;

// How OGRE's meshes load in the engine: the engine's codec in place of OGRE's "mesh"
// codec, "NodeTrack.mesh" for files that are missing (through the engine's resource
// loading fallback, asked before OGRE searches) and the mesh manager's policies: a name
// that is loaded is created, and an unreferenced mesh that is released is forgotten.
// The engine root starts it after the loading fallback.
class MeshLoading
{
public:
    // After the root is made; uninstall before it is destroyed (OGRE's codec goes back).
    static void install();
    static void uninstall();
    static bool isInstalled();
    // The mesh manager's policies; null when not installed.
    static ResourceManagerHelper* meshManagerHelper();

    // While set (the viewport draws "shader_pipe_line"), every mesh that finishes loading
    // has its sub-meshes' materials converted for the shader renderer; a mesh that cannot
    // be converted keeps its materials and software skinning.
    static void setShaderConversion(const FixedFuncEmuConfig& config, bool planarShadow, const float shadowPlane[4],
                                    const float shadowLight[4]);
    // The renderer's settings: the GL card's constant limits, no shadow casters, one
    // directional light, planar shadows on the ground (0, 1, 0, 0) along the light given.
    // False (and nothing set) without a render system.
    static bool setRendererShaderConversion(const float shadowLight[4]);
    static void clearShaderConversion();
    static const FixedFuncEmuConfig* getShaderConversionConfig();
    static bool isConvertingForShaders();
    // True when converted or when nothing is to be converted.
    static bool convertForShaders(Mesh& mesh);
    // A material of one vertex layout (merged batch geometry), converted in place.
    static bool convertForShaders(const MaterialPtr& material, const VertexData& vertexData);
};
} // namespace Ext
} // namespace Ogre
