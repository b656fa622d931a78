#include "engine/display/rtt/SceneRTTListener.h"

#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/rtt/SceneRTT.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"

namespace Ogre
{
SceneRTTListener::SceneRTTListener(SceneRTT* owner) : RTTListener(owner), mScene(owner) {}

void SceneRTTListener::preRenderTargetUpdate(const RenderTargetEvent& event)
{
    RTTListener::preRenderTargetUpdate(event);
    if (mScene->getRenderTarget() && mScene->followMainCamera)
    {
        if (mScene->getScene2D())
            mScene->followMainMap();
        else
            mScene->followMainView();
    }
    if (mScene->keepModelViewsVisible)
        return;
    mSavedVisibility.clear();
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    ModelViewManagerWrapper* characters = layer ? layer->getCharacters() : nullptr;
    if (!characters)
        return;
    for (const auto& entry : characters->getWrappers())
    {
        mSavedVisibility[entry.second] = entry.second->isVisible();
        entry.second->setVisible(false);
    }
}

void SceneRTTListener::postRenderTargetUpdate(const RenderTargetEvent&)
{
    if (!mScene->keepModelViewsVisible)
        for (const auto& saved : mSavedVisibility)
            saved.first->setVisible(saved.second);
    mSavedVisibility.clear();
    if (mScene->isOneShotPending())
    {
        mScene->setAutoUpdate(false);
        mScene->clearOneShot();
    }
}
} // namespace Ogre
