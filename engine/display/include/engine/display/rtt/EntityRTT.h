#pragma once
#include "engine/display/rtt/RTT.h"

#include <OgreQuaternion.h>

namespace Ogre
{
// Draws one entity: a copy made from the mesh of a given entity, hung under hidden nodes
// far below the world and shown only while the texture is drawn.
class EntityRTT : public RTT
{
public:
    explicit EntityRTT(const TOgreName& name);
    ~EntityRTT() override;

    void destroy() override;
    virtual void setEntity(Entity* entity);
    virtual Entity* getEntity() const { return mSourceEntity; }
    virtual void rotate(const Quaternion& rotation);
    virtual void setOrientation(const Quaternion& orientation);
    virtual const Quaternion& getOrientation() const { return mOrientation; }
    virtual void detach();
    // Makes the render target and the nodes once set up.
    virtual void createScene();
    // Frames the copy from its world bounds, looking along -X at the box's centre.
    virtual void updateCamera();
    // The name with the lowest number from 0 that the scene manager holds no entity of.
    virtual void makeUniqueEntityName(TOgreName& out, const TOgreName& name) const;

    SceneNode* getRootNode() const { return mRootNode; }
    SceneNode* getEntityNode() const { return mEntityNode; }
    Entity* getCopy() const { return mEntity; }
    bool isEntityAttached() const { return mEntityAttached; }

    static int getLiveCount();

protected:
    bool mEntityAttached = false;
    Entity* mEntity = nullptr;
    Entity* mSourceEntity = nullptr;
    Quaternion mOrientation = Quaternion::IDENTITY;
    SceneNode* mRootNode = nullptr;
    SceneNode* mEntityNode = nullptr;
};
} // namespace Ogre
