#pragma once
#include "engine/core/stream/Stream.h"

namespace Ogre
{
class IScene2D;

// Rebuilds the scene node of each movable object a tile file's object stream carries. A
// node name the scene manager already has drops the object: it leaves the stream's
// loaded objects and is destroyed.
class ReadSceneNodeInfo : public Stream::Listener
{
public:
    ReadSceneNodeInfo(IScene2D* owner, Stream* stream, void* loadContext = nullptr)
        : mOwner(owner), mStream(stream), mLoadContext(loadContext)
    {
    }
    void objectSaved(ObjectBag&, Ext::StreamSerialiser&) override {}
    void objectLoaded(ObjectBag& entry, Ext::StreamSerialiser& serialiser) override;

private:
    IScene2D* mOwner;
    Stream* mStream;
    void* mLoadContext;
};
} // namespace Ogre
