#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
namespace Ext
{
// Materials by class name, through OGRE's material manager: a named request gives the
// manager's material of that name (made when missing); a nameless one (a stream about
// to load) a staging material that takes its name when loaded.
class MaterialFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
    // Drops the adapter; a staging material goes with it, a managed one stays.
    void destroyInstance(OgreObject* object) override;
};
} // namespace Ext
} // namespace Ogre
