#include "gui/widgets/GrayRenderEffect.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OGRE/OgreHighLevelGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRoot.h>

namespace CEGUI {
const String GrayRenderEffect::TypeName("GrayRenderEffect");
const char* const GrayRenderEffect::ProgramName = "CEGUI/Gray_hlsl";

struct GrayRenderEffect::Program
{
    Ogre::HighLevelGpuProgramPtr program;
};

GrayRenderEffect::GrayRenderEffect(Window*) : d_program(new Program)
{
    if (Ogre::HighLevelGpuProgramManager* programs = Ogre::HighLevelGpuProgramManager::getSingletonPtr())
        d_program->program = programs->getByName(ProgramName, Ogre::RGN_AUTODETECT);
    if (!d_program->program)
        Logger::getSingleton().logEvent(String("GrayRenderEffect: no program ") + ProgramName +
                                            "; geometry is drawn unchanged.",
                                        Warnings);
}

GrayRenderEffect::~GrayRenderEffect() = default;

bool GrayRenderEffect::hasProgram() const { return static_cast<bool>(d_program->program); }

void GrayRenderEffect::performPreRenderFunctions(const int)
{
    d_bound = false;
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (!d_program->program || !root || !root->getRenderSystem())
        return;
    d_program->program->load(false);
    if (!d_program->program->isSupported())
        return;
    Ogre::RenderSystem* system = root->getRenderSystem();
    system->bindGpuProgram(d_program->program->_getBindingDelegate());
    system->bindGpuProgramParameters(Ogre::GPT_FRAGMENT_PROGRAM, d_program->program->getDefaultParameters(),
                                     Ogre::GPV_ALL);
    d_bound = true;
}

void GrayRenderEffect::performPostRenderFunctions()
{
    if (!d_bound)
        return;
    d_bound = false;
    Ogre::Root::getSingleton().getRenderSystem()->unbindGpuProgram(Ogre::GPT_FRAGMENT_PROGRAM);
    // Only a renderer that draws with its own shaders gets them back; on the fixed-function
    // path there is nothing to rebind.
    if (auto* renderer = dynamic_cast<OgreRenderer*>(System::getSingleton().getRenderer())) {
        if (renderer->isUsingShaders())
            renderer->bindShaders();
    }
}

bool GrayRenderEffect::realiseGeometry(RenderingWindow&, GeometryBuffer&) { return false; }

bool GrayRenderEffect::update(const float, RenderingWindow&) { return true; }
}  // namespace CEGUI
