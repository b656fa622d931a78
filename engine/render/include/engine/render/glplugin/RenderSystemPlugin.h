#pragma once
#include "engine/render/root/Plugin.h"

#include <memory>

namespace Ogre
{
class ColourIDHitTest;
class DDSSurfaceThreadingLoader;
class FixedFuncEmuShaderManager;

namespace Ext
{
class DDSLinkScriptLoader;
class GLDDSLinkTextureFill;
class HighLevelGpuProgramObjectFactory;
class ResourceManagerHelper;

// The engine's additions to OGRE's GL render system, installed first among the engine's
// plug-ins: its install loads OGRE's "GL RenderSystem" by full path from OGRE's plug-in
// folder, registers the object factory "HighLevelGpuProgram" over GLSL programs and
// creates the threaded loader of DDS link textures on the root's work queue. Once GL's
// texture manager exists (the first window) its initialise applies the material
// manager's settings, reads ".ddsinfo" links into
// it and gives their textures the GL fill. OGRE's root unloads the libraries it loaded
// (the GL render system and its texture manager) before it uninstalls plug-ins added
// with installPlugin: what needs GL goes in shutdown, the rest in uninstall.
class RenderSystemPlugin : public Plugin
{
public:
    static const String PLUGIN_NAME;          // "GL RenderSystem Additions"
    static const char* const PROGRAM_CLASS;   // "HighLevelGpuProgram"
    static const char* const PROGRAM_LANGUAGE; // "glsl"

    RenderSystemPlugin();
    ~RenderSystemPlugin() override;

    const String& getName() const override { return PLUGIN_NAME; }
    void install() override;
    void initialise() override;
    void shutdown() override;
    void uninstall() override;

    // The full path of one of OGRE's plug-in libraries ("RenderSystem_GL").
    static String ogrePluginPath(const String& library);

    DDSSurfaceThreadingLoader* getDDSLoader() const { return mDDSLoader.get(); }
    DDSLinkScriptLoader* getDDSLinkScriptLoader() const { return mDDSLinks.get(); }

private:
    void releaseDDSLoader();
    // The colour-id picker needs the first window's render targets.
    void startHitTest();
    // "log/dxInfor.log", from the machine's devices and GL's renderer name.
    void writeDeviceReport();

    std::unique_ptr<HighLevelGpuProgramObjectFactory> mProgramFactory;
    std::unique_ptr<DDSSurfaceThreadingLoader> mDDSLoader;
    std::unique_ptr<ResourceManagerHelper> mTextureHelper; // when no other made one
    std::unique_ptr<DDSLinkScriptLoader> mDDSLinks;
    std::unique_ptr<GLDDSLinkTextureFill> mFill;
    // The fixed-function emulation, from the render system's start to shutdown.
    std::unique_ptr<FixedFuncEmuShaderManager> mFixedFuncEmulation;
    bool mGLLoaded = false;
    std::unique_ptr<ColourIDHitTest> mHitTest;
};
} // namespace Ext
} // namespace Ogre
