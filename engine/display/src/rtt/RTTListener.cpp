#include "engine/display/rtt/RTTListener.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/rtt/RTT.h"

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

namespace Ogre
{
namespace
{
std::uint32_t nextBackgroundNumber()
{
    static std::uint32_t counter = 0;
    return counter++;
}
} // namespace

RTTListener::~RTTListener()
{
    removeAllBackgrounds();
}

void RTTListener::preRenderTargetUpdate(const RenderTargetEvent&)
{
    if (mBackgrounds.empty() || !mOwner || !mOwner->getViewport() || !mOwner->getSceneManager())
        return;
    Viewport* viewport = mOwner->getViewport();
    SceneManager* scene = mOwner->getSceneManager();
    RenderSystem* system = scene->getDestinationRenderSystem();
    if (!system)
        system = Root::getSingleton().getRenderSystem();
    system->_setViewport(viewport);
    system->clearFrameBuffer(viewport->getClearBuffers(), viewport->getBackgroundColour(), 1.0f, 0);
    for (auto it = mBackgrounds.rbegin(); it != mBackgrounds.rend(); ++it)
    {
        Technique* technique = it->material->getBestTechnique();
        if (!technique || technique->getNumPasses() == 0 || it->object->getSections().empty())
            continue;
        RenderOperation operation;
        it->object->getSections().front()->getRenderOperation(operation);
        scene->manualRender(&operation, technique->getPass(0), viewport, Affine3::IDENTITY, Affine3::IDENTITY,
                            Matrix4::IDENTITY, true);
    }
}

bool RTTListener::addBackground(const TOgreName& textureName)
{
    SceneManager* scene = mOwner ? mOwner->getSceneManager() : nullptr;
    Viewport* viewport = mOwner ? mOwner->getViewport() : nullptr;
    MaterialPtr base = MaterialManager::getSingleton().getByName("ViewportBackground");
    if (!scene || !viewport || !base)
    {
        engineLog(ENGINE_LOG_ERROR, "[RTT] background " + textureName.toString() +
                                        ": no viewport or no \"ViewportBackground\" material");
        return false;
    }
    viewport->setClearEveryFrame(false, FBT_COLOUR | FBT_DEPTH);
    RTTBackGroundTextureInfo info;
    info.textureName = textureName;
    const std::string objectName = "RTTBackGroundObject" + std::to_string(nextBackgroundNumber());
    info.material = base->clone(objectName + "_Material");
    info.material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTextureName(textureName.toString(),
                                                                                       TEX_TYPE_2D);
    info.material->load();
    info.object = scene->createManualObject(objectName);
    info.object->begin(info.material, RenderOperation::OT_TRIANGLE_LIST);
    const float corners[4][4] = {{-1, 1, 0, 0}, {1, 1, 1, 0}, {-1, -1, 0, 1}, {1, -1, 1, 1}};
    for (const auto& c : corners)
    {
        info.object->position(c[0], c[1], -1);
        info.object->textureCoord(c[2], c[3]);
    }
    info.object->triangle(0, 2, 1);
    info.object->triangle(2, 3, 1);
    info.object->end();
    mBackgrounds.push_back(info);
    return true;
}

void RTTListener::release(RTTBackGroundTextureInfo& info)
{
    if (info.object && mOwner && mOwner->getSceneManager())
        mOwner->getSceneManager()->destroyManualObject(info.object);
    info.object = nullptr;
    if (info.material)
        MaterialManager::getSingleton().remove(info.material);
    info.material.reset();
}

void RTTListener::removeBackground(const TOgreName& textureName)
{
    for (auto it = mBackgrounds.begin(); it != mBackgrounds.end(); ++it)
    {
        if (it->textureName != textureName)
            continue;
        release(*it);
        mBackgrounds.erase(it);
        if (mBackgrounds.empty() && mOwner && mOwner->getViewport())
            mOwner->getViewport()->setClearEveryFrame(true, FBT_COLOUR | FBT_DEPTH);
        return;
    }
}

void RTTListener::removeAllBackgrounds()
{
    for (RTTBackGroundTextureInfo& info : mBackgrounds)
        release(info);
    mBackgrounds.clear();
    if (mOwner && mOwner->getViewport())
        mOwner->getViewport()->setClearEveryFrame(true, FBT_COLOUR | FBT_DEPTH);
}
} // namespace Ogre
