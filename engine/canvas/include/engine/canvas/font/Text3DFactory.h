#pragma once
#include <OgreMovableObject.h>

#include <cstdint>

namespace Ogre
{
// The movable-object factory of the type "Text3D".
class Text3DFactory : public MovableObjectFactory
{
public:
    static const String FACTORY_TYPE_NAME; // "Text3D"

    const String& getType() const override { return FACTORY_TYPE_NAME; }
    // The object-stream chunk code of its objects, "TX3D".
    std::uint32_t getChunkId() const;

protected:
    MovableObject* createInstanceImpl(const String& name, const NameValuePairList* params) override;
};
} // namespace Ogre
