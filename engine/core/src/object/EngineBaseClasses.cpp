// The class records of the engine base layer (objects, node graph and data nodes, data
// streams, archives, dynamic object templates), defined and registered here from one
// table, parents' children listed in order, so that each parent's child order (newest
// first) does not depend on the order in which the linker places translation units.
#include "engine/core/archive/Archive.h"
#include "engine/core/archive/FileSystemArchive.h"
#include "engine/core/databind/OgreBaseSimpleData.h"
#include "engine/core/databind/SimpleDataBase.h"
#include "engine/core/dynobject/DynamicObjectTemplate.h"
#include "engine/core/node/AbsNode.h"
#include "engine/core/node/AddNode.h"
#include "engine/core/node/ClampNode.h"
#include "engine/core/node/ComputeNode.h"
#include "engine/core/node/ConstructVector.h"
#include "engine/core/node/DelayNode.h"
#include "engine/core/node/DotProductNode.h"
#include "engine/core/node/GetComponentNode.h"
#include "engine/core/node/InterpolationNode.h"
#include "engine/core/node/InterpolationVectorNode.h"
#include "engine/core/node/MultiplyNode.h"
#include "engine/core/node/NodeGraph.h"
#include "engine/core/node/RelayNode.h"
#include "engine/core/node/RemainderNode.h"
#include "engine/core/node/ReverseVectorNode.h"
#include "engine/core/node/SinNode.h"
#include "engine/core/node/SwitchNode.h"
#include "engine/core/node/TimerNode.h"
#include "engine/core/node/VectorAddNode.h"
#include "engine/core/node/VectorLengthNode.h"
#include "engine/core/node/VectorMultiplyNode.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/package/FilePackageArchive.h"
#include "engine/core/package/FilePackageArchiveBase.h"
#include "engine/core/package/NetArchive.h"
#include "engine/core/package/NetArchiveBase.h"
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
OGRE_DEFINE_CLASS_RECORD(ComputeNode);
OGRE_DEFINE_CLASS_RECORD(NodeGraph);
OGRE_DEFINE_CLASS_RECORD(AddNode);
OGRE_DEFINE_CLASS_RECORD(MultiplyNode);
OGRE_DEFINE_CLASS_RECORD(TimerNode);
OGRE_DEFINE_CLASS_RECORD(RemainderNode);
OGRE_DEFINE_CLASS_RECORD(ClampNode);
OGRE_DEFINE_CLASS_RECORD(SwitchNode);
OGRE_DEFINE_CLASS_RECORD(DelayNode);
OGRE_DEFINE_CLASS_RECORD(InterpolationNode);
OGRE_DEFINE_CLASS_RECORD(AbsNode);
OGRE_DEFINE_CLASS_RECORD(GetComponentNode);
OGRE_DEFINE_CLASS_RECORD(ConstructVector);
OGRE_DEFINE_CLASS_RECORD(SinNode);
OGRE_DEFINE_CLASS_RECORD(RelayNode);
OGRE_DEFINE_CLASS_RECORD(VectorAddNode);
OGRE_DEFINE_CLASS_RECORD(VectorMultiplyNode);
OGRE_DEFINE_CLASS_RECORD(VectorLengthNode);
OGRE_DEFINE_CLASS_RECORD(DotProductNode);
OGRE_DEFINE_CLASS_RECORD(ReverseVectorNode);
OGRE_DEFINE_CLASS_RECORD(InterpolationVectorNode);
OGRE_DEFINE_CLASS_RECORD(DataBinding::SimpleDataBase);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<int, 0>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<bool, 0>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<char, 0>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<short, 0>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<float, 0>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<std::string, 0>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<Vector2, 0>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<Vector3, 0>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<Vector4, 0>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<ColourValue, 0>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<Quaternion, 0>);
OGRE_DEFINE_CLASS_RECORD(Ext::Archive);
OGRE_DEFINE_CLASS_RECORD(Ext::FileSystemArchive);
OGRE_DEFINE_CLASS_RECORD(FilePackageArchiveBase);
OGRE_DEFINE_CLASS_RECORD(FilePackageArchive);
OGRE_DEFINE_CLASS_RECORD(NetArchiveBase);
OGRE_DEFINE_CLASS_RECORD(NetArchive);
OGRE_DEFINE_CLASS_RECORD(DynamicObjectTemplate);

namespace
{
const ClassRegistration s_engineBaseClasses[] = {
    {&OgreObject::msClassInfo, "OgreObject", nullptr},
    {&ComputeNode::msClassInfo, "ComputeNode", &OgreObject::msClassInfo},
    {&NodeGraph::msClassInfo, "NodeGraph", &OgreObject::msClassInfo},
    {&Ext::DataStream::msClassInfo, "DataStream", &OgreObject::msClassInfo},
    {&Ext::Archive::msClassInfo, "Archive", &OgreObject::msClassInfo},
    {&DynamicObjectTemplate::msClassInfo, "DynamicObjectTemplate", &OgreObject::msClassInfo},
    {&DataBinding::SimpleDataBase::msClassInfo, "SimpleDataBase", &ComputeNode::msClassInfo},
    {&AddNode::msClassInfo, "AddNode", &ComputeNode::msClassInfo},
    {&MultiplyNode::msClassInfo, "MultiplyNode", &ComputeNode::msClassInfo},
    {&TimerNode::msClassInfo, "TimerNode", &ComputeNode::msClassInfo},
    {&RemainderNode::msClassInfo, "RemainderNode", &ComputeNode::msClassInfo},
    {&ClampNode::msClassInfo, "ClampNode", &ComputeNode::msClassInfo},
    {&SwitchNode::msClassInfo, "SwitchNode", &ComputeNode::msClassInfo},
    {&DelayNode::msClassInfo, "DelayNode", &ComputeNode::msClassInfo},
    {&InterpolationNode::msClassInfo, "InterpolationNode", &ComputeNode::msClassInfo},
    {&AbsNode::msClassInfo, "AbsNode", &ComputeNode::msClassInfo},
    {&GetComponentNode::msClassInfo, "GetComponentNode", &ComputeNode::msClassInfo},
    {&ConstructVector::msClassInfo, "ConstructVector", &ComputeNode::msClassInfo},
    {&SinNode::msClassInfo, "SinNode", &ComputeNode::msClassInfo},
    {&RelayNode::msClassInfo, "RelayNode", &ComputeNode::msClassInfo},
    {&VectorAddNode::msClassInfo, "VectorAddNode", &ComputeNode::msClassInfo},
    {&VectorMultiplyNode::msClassInfo, "VectorMultiplyNode", &ComputeNode::msClassInfo},
    {&DotProductNode::msClassInfo, "DotProductNode", &ComputeNode::msClassInfo},
    {&ReverseVectorNode::msClassInfo, "ReverseVectorNode", &ComputeNode::msClassInfo},
    {&VectorLengthNode::msClassInfo, "VectorLengthNode", &ComputeNode::msClassInfo},
    {&InterpolationVectorNode::msClassInfo, "InterpolationVectorNode", &ComputeNode::msClassInfo},
    {&DataBinding::IntData::msClassInfo, "IntData", &DataBinding::SimpleDataBase::msClassInfo},
    {&DataBinding::BoolData::msClassInfo, "BoolData", &DataBinding::SimpleDataBase::msClassInfo},
    {&DataBinding::CharData::msClassInfo, "CharData", &DataBinding::SimpleDataBase::msClassInfo},
    {&DataBinding::ShortData::msClassInfo, "ShortData", &DataBinding::SimpleDataBase::msClassInfo},
    {&DataBinding::RealData::msClassInfo, "RealData", &DataBinding::SimpleDataBase::msClassInfo},
    {&DataBinding::StringData::msClassInfo, "StringData", &DataBinding::SimpleDataBase::msClassInfo},
    {&DataBinding::Vector2Data::msClassInfo, "Vector2Data", &DataBinding::SimpleDataBase::msClassInfo},
    {&DataBinding::Vector3Data::msClassInfo, "Vector3Data", &DataBinding::SimpleDataBase::msClassInfo},
    {&DataBinding::Vector4Data::msClassInfo, "Vector4Data", &DataBinding::SimpleDataBase::msClassInfo},
    {&DataBinding::ColourValueData::msClassInfo, "ColourValueData", &DataBinding::SimpleDataBase::msClassInfo},
    {&DataBinding::QuaternionData::msClassInfo, "QuaternionData", &DataBinding::SimpleDataBase::msClassInfo},
    {&Ext::MemoryDataStream::msClassInfo, "MemoryDataStream", &Ext::DataStream::msClassInfo},
    {&Ext::FileStreamDataStream::msClassInfo, "FileStreamDataStream", &Ext::DataStream::msClassInfo},
    {&Ext::FileHandleDataStream::msClassInfo, "FileHandleDataStream", &Ext::DataStream::msClassInfo},
    {&BigFileHandleDataStream::msClassInfo, "BigFileHandleDataStream", &Ext::DataStream::msClassInfo},
    {&EncodeDataStream::msClassInfo, "EncodeDataStream", &Ext::DataStream::msClassInfo},
    {&DynamicMemoryDataStream::msClassInfo, "DynamicMemoryDataStream", &Ext::MemoryDataStream::msClassInfo},
    {&Ext::FileSystemArchive::msClassInfo, "FileSystemArchive", &Ext::Archive::msClassInfo},
    {&FilePackageArchiveBase::msClassInfo, "FilePackageArchiveBase", &Ext::Archive::msClassInfo},
    {&NetArchiveBase::msClassInfo, "NetArchiveBase", &Ext::Archive::msClassInfo},
    {&FilePackageArchive::msClassInfo, "FilePackageArchive", &FilePackageArchiveBase::msClassInfo},
    {&NetArchive::msClassInfo, "NetArchive", &NetArchiveBase::msClassInfo},
};

const bool s_registered = (ClassInfo::registerClasses(s_engineBaseClasses), true);
} // namespace
} // namespace Ogre
