#pragma once
#include "engine/animation/scenenode/SceneManagerLink.h"
#include "engine/core/node/ComputeNode.h"

#include <OgreColourValue.h>
#include <OgreVector.h>

namespace Ogre
{
class Light;

// A point light of the scene driven by a node graph; "out" is the light.
class PointLightNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(PointLightNode)
public:
    PointLightNode();
    ~PointLightNode() override;

    void compute(Plug* plug) override;
    Light* getLight() const { return mLight; }
    static void registerProperties();

    Vector3 mPosition = Vector3::ZERO;
    ColourValue mDiffuse = ColourValue(1, 1, 1, 1);
    ColourValue mSpecular = ColourValue(0, 0, 0, 0);
    float mAttenuationLinear = 0.0f;
    float mAttenuationQuad = 0.0f;
    OgreObject* mOut = nullptr;

private:
    void forgetScene();

    Light* mLight = nullptr;
    SceneNode* mNode = nullptr;
    SceneManagerLink mScene;
};
} // namespace Ogre
