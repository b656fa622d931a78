#pragma once
#include "engine/render/reflect/NamedEntryFactory.h"

#include <OgreHighLevelGpuProgram.h>

namespace Ogre
{
namespace Ext
{
// Creates high-level GPU programs of one language by class name through the object
// model: the program comes from OGRE's high-level program manager (its next handle),
// its reflected object from the adapter maker the root's start sets. Without a maker or
// a factory for the language, or under a taken name, nothing is created and the failure
// is logged. From a stream the program is made under its saved name.
class HighLevelGpuProgramObjectFactory : public NamedEntryFactory
{
public:
    using AdapterMaker = OgreObject* (*)(const HighLevelGpuProgramPtr& program);

    explicit HighLevelGpuProgramObjectFactory(const String& language);
    ~HighLevelGpuProgramObjectFactory() override;

    static void setAdapterMaker(AdapterMaker maker);

    const String& getLanguage() const { return mLanguage; }
    // Removes the program from its manager with its reflected object.
    void destroyInstance(OgreObject* object) override;

protected:
    OgreObject* createNamed(const TOgreName& name, StreamSerialiser* head) override;

private:
    String mLanguage;
};
} // namespace Ext
} // namespace Ogre
