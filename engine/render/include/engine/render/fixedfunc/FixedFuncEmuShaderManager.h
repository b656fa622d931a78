#pragma once
#include "engine/render/fixedfunc/FixedFuncEmuConfig.h"
#include "engine/render/fixedfunc/FixedFuncPrograms.h"
#include "engine/render/fixedfunc/HlslFixedFuncEmuShaderGenerator.h"

#include <OgrePrerequisites.h>
#include <OgreSingleton.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace Ogre
{
class ColourIdOutputFactory;
class PlanarShadowProjectionFactory;

// Turns fixed-function materials into materials the shader renderer draws: OGRE's shader
// system (GLSL) makes the programs of each pass from the pass and a render state that
// says what the generated text says (lights, skinning, hit-test colour, planar shadow);
// the HLSL generator's text keys the program sets.
class FixedFuncEmuShaderManager : public Singleton<FixedFuncEmuShaderManager>
{
public:
    static const char* const SHADER_SCHEME;    // "shader_pipe_line"
    static const char* const FIXED_SCHEME;     // "fixed_pipe_line"
    static const char* const SHADOW_SCHEME;    // "shadow_shader"
    static const char* const COLOUR_ID_SCHEME; // "ColourId"
    // Where a material's own hit-test technique waits while its converted copy is used.
    static const char* const COLOUR_ID_SOURCE_SCHEME;
    // OGRE's GLSL library of the shader system and the folder of its unified header.
    static const char* const SHADER_LIBRARY_DIRS[2];

    // Needs the render system: starts OGRE's shader system on GLSL when nobody has.
    FixedFuncEmuShaderManager();
    ~FixedFuncEmuShaderManager();

    static FixedFuncEmuShaderManager& getSingleton();
    static FixedFuncEmuShaderManager* getSingletonPtr();

    void registerGenerator(FixedFuncEmuShaderGenerator* generator);
    void unregisterGenerator(FixedFuncEmuShaderGenerator* generator);
    FixedFuncEmuShaderGenerator* getGenerator(const std::string& name) const;
    FixedFuncEmuShaderGenerator* getDefaultGenerator() const;

    using ProgramsPtr = std::shared_ptr<FixedFuncPrograms>;
    // The set for the state's text: the one cached (false) or a new one made from these
    // programs (true). Throws what the set's compile throws; nothing is cached then.
    std::pair<ProgramsPtr, bool> getPrograms(const FixedFuncEmuConfig& config, const std::string& name,
                                             const std::string& language, const VertexBufferDeclaration& declaration,
                                             const FixedFuncState& state, const GpuProgramPtr& vertexProgram,
                                             const GpuProgramPtr& fragmentProgram);
    std::size_t getCachedSetCount() const;

    // Adds the "shader_pipe_line", "shadow_shader" (when asked and the first pass blends
    // plainly) and "ColourId" techniques of the first fixed-function technique, which
    // moves to "fixed_pipe_line". A converted material is restored first. On failure the
    // material is left as it was before the call and the exception propagates.
    void convertMaterial(const FixedFuncEmuConfig& config, const MaterialPtr& material,
                         const VertexBufferDeclaration& declaration, bool planarShadow, const float shadowPlane[4],
                         const float shadowLight[4]);

    static void fillStateFromPass(const Pass& pass, FixedFuncState& state);
    // Material, "_" scheme (when named), "_" pass name or index.
    static std::string keyName(const Pass& pass);

private:
    enum class Kind
    {
        NORMAL,
        SHADOW,
        COLOUR_ID
    };
    void undoConversion(Material& material);
    Technique* addShaderTechnique(const FixedFuncEmuConfig& config, Material& material, Technique& source,
                                  const std::string& scheme, const VertexBufferDeclaration& declaration, Kind kind);
    void applyPrograms(const FixedFuncEmuConfig& config, Pass& pass, const VertexBufferDeclaration& declaration,
                       const FixedFuncState& state);

    HlslFixedFuncEmuShaderGenerator mHlsl;
    std::map<std::string, FixedFuncEmuShaderGenerator*> mGenerators;
    std::unordered_map<std::string, ProgramsPtr> mCache;
    mutable std::mutex mCacheLock;
    std::unique_ptr<ColourIdOutputFactory> mColourIdFactory;
    std::unique_ptr<PlanarShadowProjectionFactory> mShadowFactory;
    bool mOwnsShaderSystem = false;
};
} // namespace Ogre
