#include "engine/display/rtt/ModelViewHeadRTTListener.h"

#include "engine/display/modelview/IModelView.h"
#include "engine/display/rtt/ModelViewCharacterHeadRTT.h"
#include "engine/display/wrapper/IModelViewWrapper.h"

#include <OgreRoot.h>
#include <OgreTimer.h>

namespace Ogre
{
ModelViewHeadRTTListener::ModelViewHeadRTTListener(ModelViewCharacterHeadRTT* owner)
    : ModelViewRTTListener(owner), mHead(owner)
{
}

void ModelViewHeadRTTListener::preRenderTargetUpdate(const RenderTargetEvent& event)
{
    EntityRTTListener::preRenderTargetUpdate(event);
    mHead->updateCamera();
    Root* root = Root::getSingletonPtr();
    const std::uint32_t now = root ? std::uint32_t(root->getTimer()->getMilliseconds()) : 0;
    const float seconds = mDrawn ? float(now - mLastUpdateMs) / 1000.0f : 0.0f;
    IModelViewWrapper* copy = mHead->getModelViewWrapper();
    if (copy && copy->getView())
        copy->getView()->update(seconds);
    mLastUpdateMs = now;
    mDrawn = true;
}

void ModelViewHeadRTTListener::postRenderTargetUpdate(const RenderTargetEvent& event)
{
    EntityRTTListener::postRenderTargetUpdate(event);
    mHead->setAutoUpdate(false);
    if (IModelViewWrapper* copy = mHead->getModelViewWrapper())
        copy->setVisible(false);
    // A drawing before the copy's model has loaded (the one that makes the texture) shows
    // nothing: the capture reports the first drawing of the loaded copy.
    if (!mHead->hasLoadedCopy())
        return;
    if (IRTTWrapper::CaptureCallback* callback = mHead->getCaptureCallback())
        callback->onCaptured(TOgreName(mHead->getTexture() ? mHead->getTexture()->getName() : std::string()),
                             0);
}
} // namespace Ogre
