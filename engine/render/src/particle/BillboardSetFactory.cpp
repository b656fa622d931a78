#include "engine/render/particle/BillboardSetFactory.h"

#include "engine/render/particle/BillboardSet.h"

#include <OgreRoot.h>
#include <OgreStringConverter.h>

namespace Ogre
{
namespace Ext
{
MovableObject* BillboardSetFactory::createInstanceImpl(const String& name, const NameValuePairList* params)
{
    // OGRE's parameters: the pool size and whether billboards come from outside.
    unsigned int poolSize = 0;
    bool externalData = false;
    if (params)
    {
        auto found = params->find("poolSize");
        if (found != params->end())
            poolSize = StringConverter::parseUnsignedInt(found->second);
        found = params->find("externalData");
        if (found != params->end())
            externalData = StringConverter::parseBool(found->second);
    }
    return poolSize ? OGRE_NEW Ext::BillboardSet(name, poolSize, externalData) : OGRE_NEW Ext::BillboardSet(name);
}

void BillboardSetFactory::install()
{
    Root* root = Root::getSingletonPtr();
    if (!root || mReplaced || !root->hasMovableObjectFactory(getType()))
        return;
    mReplaced = root->getMovableObjectFactory(getType());
    root->removeMovableObjectFactory(mReplaced);
    root->addMovableObjectFactory(this);
}

void BillboardSetFactory::uninstall()
{
    Root* root = Root::getSingletonPtr();
    if (!root || !mReplaced)
        return;
    root->removeMovableObjectFactory(this);
    root->addMovableObjectFactory(mReplaced);
    mReplaced = nullptr;
}
} // namespace Ext
} // namespace Ogre
