#pragma once
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/object/OgreObject.h"

#include <OgreVector.h>

namespace Ogre
{
// One frame of a sequence image: a rectangle of a texture in texture coordinates.
class AniTextureRecord : public OgreObject
{
    OGRE_DECLARE_CLASS(AniTextureRecord)

public:
    AniTextureRecord();

    TOgreName textureName;
    Vector2 leftTop{0, 0};
    Vector2 rightBottom{1, 1};

    static void definePropertySet();
};

// Makes nameless frames; frames are not loaded from object-graph streams on their own.
class AniTextureRecordFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
    OgreObject* createAndLoad(Stream& stream) override;
};
} // namespace Ogre
