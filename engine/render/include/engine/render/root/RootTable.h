#pragma once
#include <cstddef>

namespace Ogre
{
class ObjectFactory;

namespace Ext
{
class Root;

// One row of what the engine root starts beside OGRE's managers: a manager, a property
// set, compute-node registrations or an object factory. The root runs the rows in table
// order after OGRE's own managers exist and stops them in reverse order before OGRE's go.
struct RootTableRow
{
    enum Kind
    {
        NODE_REGISTRATION,
        MANAGER,
        PROPERTY_SET,
        OBJECT_FACTORY,
    };
    Kind kind;
    // The class or manager name; an object factory is registered under it.
    const char* name;
    // OBJECT_FACTORY: the factory, owned by the root and deleted after it is unregistered.
    ObjectFactory* (*createFactory)(Root& root);
    // Other kinds: start and stop (either may be null).
    void (*start)(Root& root);
    void (*stop)(Root& root);
};

// The one table of the render layer, in the order the root starts it.
const RootTableRow* rootTable(std::size_t& count);
} // namespace Ext
} // namespace Ogre
