#include "engine/sceneobjects/TransportObject.h"

#include <OgreSceneNode.h>

namespace Ogre
{
void TransportObject::create()
{
    if (!mTransportor)
        mTransportor.reset(new Transportor(mClock));
}

void TransportObject::setInfo(const TransportInfo& info)
{
    mInfo.id = info.id;
    mInfo.speed = info.speed;
    if (info.sceneManager)
        mInfo.sceneManager = info.sceneManager;
    if (info.node)
        mInfo.node = info.node;
    mInfo.keyPoints = info.keyPoints;
    mInfo.listener = info.listener;
    mInfo.userValue = info.userValue;
    mInfo.orientAlongPath = info.orientAlongPath;
    mInfo.startRatio = info.startRatio;
}

bool TransportObject::build()
{
    if (!mTransportor)
        return false;
    mTransportor->setup(mInfo, 1, 1);
    return mTransportor->buildAnimation();
}

bool TransportObject::destroyAnimation()
{
    if (mTransportor)
        mTransportor->destroyAnimation();
    return true;
}

bool TransportObject::start()
{
    return mTransportor && mTransportor->start();
}

void TransportObject::stop()
{
    if (mTransportor)
        mTransportor->stopIfRunning();
}

void TransportObject::update(float)
{
    if (mTransportor)
        mTransportor->update();
}

ITransportObject::Placement TransportObject::getPlacement() const
{
    Placement placement;
    placement.node = mInfo.node;
    if (mInfo.node)
    {
        placement.position = mInfo.node->getPosition();
        placement.orientation = mInfo.node->getOrientation();
    }
    return placement;
}
} // namespace Ogre
