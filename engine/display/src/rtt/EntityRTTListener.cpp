#include "engine/display/rtt/EntityRTTListener.h"

#include "engine/display/rtt/EntityRTT.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace Ogre
{
EntityRTTListener::EntityRTTListener(EntityRTT* owner) : RTTListener(owner), mEntityOwner(owner) {}

void EntityRTTListener::preRenderTargetUpdate(const RenderTargetEvent& event)
{
    RTTListener::preRenderTargetUpdate(event);
    if (SceneNode* root = mEntityOwner->getRootNode())
        root->setVisible(true, true);
    SceneManager* scene = mEntityOwner->getSceneManager();
    if (!scene)
        return;
    mFogMode = scene->getFogMode();
    mFogColour = scene->getFogColour();
    mFogStart = scene->getFogStart();
    mFogEnd = scene->getFogEnd();
    mFogDensity = scene->getFogDensity();
    mAmbient = scene->getAmbientLight();
    scene->setFog(FOG_NONE, ColourValue::White, 0.001f, 0.0f, 1.0f);
    scene->setAmbientLight(ColourValue(0.5f, 0.5f, 0.5f, 1.0f));
}

void EntityRTTListener::postRenderTargetUpdate(const RenderTargetEvent&)
{
    if (SceneManager* scene = mEntityOwner->getSceneManager())
    {
        scene->setFog(mFogMode, mFogColour, mFogDensity, mFogStart, mFogEnd);
        scene->setAmbientLight(mAmbient);
    }
    if (SceneNode* root = mEntityOwner->getRootNode())
        root->setVisible(false, true);
}
} // namespace Ogre
