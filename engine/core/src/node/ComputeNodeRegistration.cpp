#include "engine/core/node/ComputeNodeRegistration.h"

#include "engine/core/databind/OgreBaseSimpleData.h"
#include "engine/core/node/AbsNode.h"
#include "engine/core/node/AddNode.h"
#include "engine/core/node/ClampNode.h"
#include "engine/core/node/ConstructVector.h"
#include "engine/core/node/DelayNode.h"
#include "engine/core/node/DotProductNode.h"
#include "engine/core/node/GetComponentNode.h"
#include "engine/core/node/InterpolationNode.h"
#include "engine/core/node/InterpolationVectorNode.h"
#include "engine/core/node/MultiplyNode.h"
#include "engine/core/node/RelayNode.h"
#include "engine/core/node/RemainderNode.h"
#include "engine/core/node/ReverseVectorNode.h"
#include "engine/core/node/SinNode.h"
#include "engine/core/node/SwitchNode.h"
#include "engine/core/node/TComputeNodeFactory.h"
#include "engine/core/node/TimerNode.h"
#include "engine/core/node/VectorAddNode.h"
#include "engine/core/node/VectorLengthNode.h"
#include "engine/core/node/VectorMultiplyNode.h"

namespace Ogre
{
namespace
{
struct NodeClass
{
    const ClassInfo* record;
    ObjectFactory* (*makeFactory)();
    void (*registerProperties)();
    void (*unregisterProperties)(); // classes that keep pointers to their properties
};

template <class T> NodeClass nodeClass()
{
    return {T::getStaticClassInfo(), [] { return static_cast<ObjectFactory*>(new TComputeNodeFactory<T>); },
            &T::registerProperties, nullptr};
}

template <class T> NodeClass dataClass()
{
    NodeClass c = nodeClass<T>();
    c.unregisterProperties = &T::unregisterProperties;
    return c;
}

const NodeClass* nodeClasses(std::size_t& count)
{
    using namespace DataBinding;
    static const NodeClass classes[] = {
        nodeClass<AddNode>(),           nodeClass<MultiplyNode>(),       nodeClass<TimerNode>(),
        nodeClass<RemainderNode>(),     nodeClass<ClampNode>(),          nodeClass<SwitchNode>(),
        nodeClass<DelayNode>(),         nodeClass<InterpolationNode>(),  nodeClass<AbsNode>(),
        nodeClass<GetComponentNode>(),  nodeClass<ConstructVector>(),    nodeClass<SinNode>(),
        nodeClass<RelayNode>(),         nodeClass<VectorAddNode>(),      nodeClass<VectorMultiplyNode>(),
        nodeClass<VectorLengthNode>(),  nodeClass<DotProductNode>(),     nodeClass<ReverseVectorNode>(),
        nodeClass<InterpolationVectorNode>(),
        dataClass<IntData>(),           dataClass<BoolData>(),           dataClass<CharData>(),
        dataClass<ShortData>(),         dataClass<RealData>(),           dataClass<StringData>(),
        dataClass<Vector2Data>(),       dataClass<Vector3Data>(),        dataClass<Vector4Data>(),
        dataClass<ColourValueData>(),   dataClass<QuaternionData>(),
    };
    count = sizeof(classes) / sizeof(classes[0]);
    return classes;
}
} // namespace

void registerComputeNodes()
{
    std::size_t count = 0;
    const NodeClass* classes = nodeClasses(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        OgreObject::registerOgreFactory(classes[i].record, classes[i].makeFactory());
        classes[i].registerProperties();
    }
}

void unregisterComputeNodes()
{
    std::size_t count = 0;
    const NodeClass* classes = nodeClasses(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        OgreObject::destroyFactory(classes[i].record);
        // The property system goes next: no class may keep pointing into it.
        if (classes[i].unregisterProperties)
            classes[i].unregisterProperties();
    }
}
} // namespace Ogre
