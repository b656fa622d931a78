// The class records of the engine base layer, defined and registered here from one
// table so that their order (and with it each parent's child order, newest first) does
// not depend on the order in which the linker places translation units.
#include "engine/core/object/OgreObject.h"
#include "engine/core/stream/BigFileHandleDataStream.h"
#include "engine/core/stream/DataStream.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/EncodeDataStream.h"
#include "engine/core/stream/FileHandleDataStream.h"
#include "engine/core/stream/FileStreamDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"

namespace Ogre
{
OGRE_DEFINE_CLASS_RECORD(OgreObject);
OGRE_DEFINE_CLASS_RECORD(Ext::DataStream);
OGRE_DEFINE_CLASS_RECORD(Ext::MemoryDataStream);
OGRE_DEFINE_CLASS_RECORD(Ext::FileStreamDataStream);
OGRE_DEFINE_CLASS_RECORD(Ext::FileHandleDataStream);
OGRE_DEFINE_CLASS_RECORD(BigFileHandleDataStream);
OGRE_DEFINE_CLASS_RECORD(EncodeDataStream);
OGRE_DEFINE_CLASS_RECORD(DynamicMemoryDataStream);

namespace
{
const ClassRegistration s_engineBaseClasses[] = {
    {&OgreObject::msClassInfo, "OgreObject", nullptr},
    {&Ext::DataStream::msClassInfo, "DataStream", &OgreObject::msClassInfo},
    {&Ext::MemoryDataStream::msClassInfo, "MemoryDataStream", &Ext::DataStream::msClassInfo},
    {&Ext::FileStreamDataStream::msClassInfo, "FileStreamDataStream", &Ext::DataStream::msClassInfo},
    {&Ext::FileHandleDataStream::msClassInfo, "FileHandleDataStream", &Ext::DataStream::msClassInfo},
    {&BigFileHandleDataStream::msClassInfo, "BigFileHandleDataStream", &Ext::DataStream::msClassInfo},
    {&EncodeDataStream::msClassInfo, "EncodeDataStream", &Ext::DataStream::msClassInfo},
    {&DynamicMemoryDataStream::msClassInfo, "DynamicMemoryDataStream", &Ext::MemoryDataStream::msClassInfo},
};

const bool s_registered = (ClassInfo::registerClasses(s_engineBaseClasses), true);
} // namespace
} // namespace Ogre
