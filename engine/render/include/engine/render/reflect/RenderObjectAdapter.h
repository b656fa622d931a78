#pragma once
#include "engine/core/object/OgreObject.h"

#include <string>

namespace Ogre
{
namespace Ext
{
// An engine object standing for one object of OGRE's rendering core, which cannot
// derive from OgreObject: its class record is the OGRE class's external record and its
// properties reach the OGRE object through OGRE's public accessors. Adapters are made
// and dropped by the AdapterTable.
class RenderObjectAdapter : public OgreObject
{
public:
    explicit RenderObjectAdapter(void* target) : mTarget(target) {}
    ~RenderObjectAdapter() override = default;

    void* getTargetAddress() const { return mTarget; }
    // The adapter follows its object when the engine replaces it by a copy.
    void retarget(void* target) { mTarget = target; }

    // OGRE's names as the engine's names and back; the empty text is the empty name.
    static TOgreName toName(const std::string& text) { return text.empty() ? TOgreName() : TOgreName(text); }
    static std::string fromName(const TOgreName& name) { return name.isNone() ? std::string() : name.toString(); }

protected:
    void* mTarget;
};
} // namespace Ext
} // namespace Ogre
