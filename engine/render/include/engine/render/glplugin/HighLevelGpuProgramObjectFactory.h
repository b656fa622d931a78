#pragma once
#include "engine/core/object/ObjectFactory.h"

#include <OgreHighLevelGpuProgram.h>

namespace Ogre
{
namespace Ext
{
// Creates high-level GPU programs of one language by class name through the object
// model: the program comes from OGRE's high-level program manager (its next handle),
// its reflected object from the reflection layer's adapter maker. Without a maker or a
// factory for the language nothing is created and the failure is logged.
class HighLevelGpuProgramObjectFactory : public ObjectFactory
{
public:
    using AdapterMaker = OgreObject* (*)(const HighLevelGpuProgramPtr& program);

    explicit HighLevelGpuProgramObjectFactory(const String& language);
    ~HighLevelGpuProgramObjectFactory() override;

    static void setAdapterMaker(AdapterMaker maker);

    const String& getLanguage() const { return mLanguage; }
    OgreObject* createInstance(const TOgreName& name) override;

private:
    String mLanguage;
};
} // namespace Ext
} // namespace Ogre
