#include "engine/render/compositor/CompositorChainHelper.h"

#include <OgreCompositorChain.h>
#include <OgreCompositorManager.h>
#include <OgreViewport.h>

namespace Ogre
{
namespace Ext
{
namespace
{
// Reaches the chain's remembered clear buffers, which OGRE keeps protected and never
// refreshes.
struct ChainAccess : CompositorChain
{
    static unsigned int CompositorChain::*clearBuffers() { return &ChainAccess::mOldClearEveryFrameBuffers; }
};
} // namespace

CompositorChain* CompositorChainHelper::getCompositorChain(Viewport* viewport)
{
    CompositorManager& manager = CompositorManager::getSingleton();
    if (!viewport || !manager.hasCompositorChain(viewport))
        return manager.getCompositorChain(viewport);
    CompositorChain* chain = manager.getCompositorChain(viewport);
    chain->_notifyViewport(viewport);
    chain->*ChainAccess::clearBuffers() = viewport->getClearBuffers();
    return chain;
}

unsigned int CompositorChainHelper::getRememberedClearBuffers(CompositorChain* chain)
{
    return chain->*ChainAccess::clearBuffers();
}
} // namespace Ext
} // namespace Ogre
