#pragma once
#include "engine/core/property/IPropertyNotifier.h"
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <OgrePrerequisites.h>

#include <map>
#include <memory>
#include <string>

namespace Ogre
{
class DynamicObject;
class GpuProgramParameters;

namespace Ext
{
// The reflected form of an OGRE parameter set ("GpuProgramParameters"): its editable
// named constants as one dynamic object, whose property writes go back to the
// constants. The adapter keeps a weak reference to its set, so a set made later at the
// same address gets a new adapter; the dynamic object's template is named uniquely and
// is destroyed with the adapter.
class GpuProgramParametersAdapter : public RenderObjectAdapter, public IPropertyNotifier
{
    OGRE_DECLARE_CLASS(GpuProgramParametersAdapter)

public:
    explicit GpuProgramParametersAdapter(const GpuProgramParametersSharedPtr& parameters);
    ~GpuProgramParametersAdapter() override;

    // Null for a null set.
    static GpuProgramParametersAdapter* of(const GpuProgramParametersSharedPtr& parameters);
    static void createPropertySet();

    PropertySet* getPropertySet() const override;
    GpuProgramParameters& getParameters() const { return *static_cast<GpuProgramParameters*>(mTarget); }

    // Built on first use from the named constants, then the same object.
    DynamicObject* getDynamicObject();
    OgreObject* getDynamicObjectAsObject();

    // Write-back of a changed property of the dynamic object.
    void propertyChanged(OgreObject* object, Property* property) override;

private:
    std::weak_ptr<GpuProgramParameters> mWeak;
    DynamicObject* mObject = nullptr;
    // The constant behind each property: the engine's names fold case, OGRE's do not.
    std::map<const Property*, std::string> mConstants;
    TOgreName mTemplateName;
};
} // namespace Ext
} // namespace Ogre
