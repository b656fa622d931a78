// The class records of the rendering-core additions, registered from one table.
#include "engine/render/ddslink/DDSLinkFile.h"
#include "engine/render/resource/Resource.h"
#include "engine/render/resource/ResourceLoaderObject.h"

namespace Ogre
{
OGRE_DEFINE_CLASS_RECORD(Ext::Resource);
OGRE_DEFINE_CLASS_RECORD(ResourceLoaderObject);
OGRE_DEFINE_CLASS_RECORD(DDSLinkFile);

namespace
{
const ClassRegistration s_renderClasses[] = {
    {&Ext::Resource::msClassInfo, "Resource", &OgreObject::msClassInfo},
    {&ResourceLoaderObject::msClassInfo, "ResourceLoaderObject", &OgreObject::msClassInfo},
    {&DDSLinkFile::msClassInfo, "DDSLinkFile", &OgreObject::msClassInfo},
};

const bool s_registered = (ClassInfo::registerClasses(s_renderClasses), true);
} // namespace
} // namespace Ogre
