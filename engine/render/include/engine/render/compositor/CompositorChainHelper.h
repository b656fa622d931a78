#pragma once

namespace Ogre
{
class CompositorChain;
class Viewport;

namespace Ext
{
// The compositor chain of a viewport as the engine asks for it: an existing chain is
// bound to the viewport again and takes the viewport's current clear buffers (OGRE
// keeps the ones it saw when the chain was made).
class CompositorChainHelper
{
public:
    static CompositorChain* getCompositorChain(Viewport* viewport);
    // The clear buffers the chain restores to its viewport.
    static unsigned int getRememberedClearBuffers(CompositorChain* chain);
};
} // namespace Ext
} // namespace Ogre
