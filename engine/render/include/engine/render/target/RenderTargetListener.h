#pragma once
#include <OgreRenderTargetListener.h>

namespace Ogre
{
namespace Ext
{
// An engine listener of a render target: OGRE's six notifications and the seventh,
// renderTargetDestroyed, which the engine sends when it destroys a target through
// RenderTargetListenerMultiplexer::destroyRenderTarget.
class RenderTargetListener : public Ogre::RenderTargetListener
{
public:
    ~RenderTargetListener() override = default;
    virtual void renderTargetDestroyed(const RenderTargetEvent&) {}
};
} // namespace Ext
} // namespace Ogre
