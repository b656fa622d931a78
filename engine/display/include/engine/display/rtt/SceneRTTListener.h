#pragma once
#include "engine/display/rtt/RTTListener.h"

#include <map>

namespace Ogre
{
class IModelViewWrapper;
class SceneRTT;

// Around each drawing of a scene target: follows the main view and hides the characters
// when asked, then gives them back their visibility.
class SceneRTTListener : public RTTListener
{
public:
    explicit SceneRTTListener(SceneRTT* owner);

    void preRenderTargetUpdate(const RenderTargetEvent& event) override;
    void postRenderTargetUpdate(const RenderTargetEvent& event) override;

private:
    SceneRTT* mScene;
    std::map<IModelViewWrapper*, bool> mSavedVisibility;
};
} // namespace Ogre
