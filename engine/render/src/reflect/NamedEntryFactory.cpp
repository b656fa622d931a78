#include "engine/render/reflect/NamedEntryFactory.h"

#include "engine/render/reflect/EntryHead.h"

namespace Ogre
{
namespace Ext
{
OgreObject* NamedEntryFactory::createInstance(const TOgreName& name)
{
    if (OgreObject* made = mMadeForEntry)
    {
        mMadeForEntry = nullptr;
        return made;
    }
    return createNamed(name, nullptr);
}

OgreObject* NamedEntryFactory::createAndLoad(Stream& stream)
{
    OgreObject* made = nullptr;
    {
        EntryHead head(stream);
        made = createNamed(head.getName(), &head.getSerialiser());
    }
    if (!made)
        return nullptr;
    mMadeForEntry = made;
    return ObjectFactory::createAndLoad(stream);
}
} // namespace Ext
} // namespace Ogre
