#include "engine/core/node/NodePropertySetBuilder.h"

#include "engine/core/object/ClassInfo.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "tessel/log/LogMacros.h"

namespace Ogre
{
NodePropertySetBuilder::NodePropertySetBuilder(const ClassInfo* info, const TOgreName& baseClassName)
    : mClassName(info->getName()), mSet(new PropertySet(info->getName(), baseClassName))
{
}

NodePropertySetBuilder::~NodePropertySetBuilder()
{
    // A set that was never registered is still ours.
    delete mSet;
}

void NodePropertySetBuilder::append(Property* property)
{
    mSet->addProperty(property);
}

void NodePropertySetBuilder::registerSet()
{
    for (Property* output : mSet->getProperties())
    {
        if (!(output->getFlags() & Property::PF_OUTPUT))
            continue;
        for (Property* input : mSet->getProperties())
            if (!(input->getFlags() & Property::PF_OUTPUT))
                output->addDependency(input);
    }
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
    {
        FCL_LOG_E("no property system: the properties of %s are not registered", mClassName.toString().c_str());
        return;
    }
    PropertySet* set = mSet;
    mSet = nullptr;
    try
    {
        system->registerPropertySet(set);
    }
    catch (...)
    {
        delete set; // refused: a second registration of the class
        throw;
    }
}
} // namespace Ogre
