#include "engine/animation/scenenode/PointLightNode.h"

#include "engine/animation/reflect/LightAdapter.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/render/reflect/AdapterTable.h"

#include <OgreLight.h>
#include <OgreSceneNode.h>

#include <atomic>

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(PointLightNode, "PointLightNode", &ComputeNode::msClassInfo);

namespace
{
std::atomic<std::uint32_t> s_lightCounter{0};
}

PointLightNode::PointLightNode() : mScene([this] { forgetScene(); })
{
}

PointLightNode::~PointLightNode()
{
    if (SceneManager* scene = mScene.current())
    {
        if (mLight)
        {
            Ext::AdapterTable::drop(static_cast<MovableObject*>(mLight));
            scene->destroyLight(mLight);
        }
        if (mNode)
            scene->destroySceneNode(mNode);
    }
}

void PointLightNode::forgetScene()
{
    if (mLight)
        Ext::AdapterTable::drop(static_cast<MovableObject*>(mLight));
    mLight = nullptr;
    mNode = nullptr;
    mOut = nullptr;
}

void PointLightNode::compute(Plug*)
{
    if (!mLight)
    {
        SceneManager* scene = mScene.get();
        if (!scene)
            return;
        mLight = scene->createLight("LightUnique" + std::to_string(s_lightCounter++));
        mLight->setType(Light::LT_POINT);
        // OGRE places lights by their node.
        mNode = scene->getRootSceneNode()->createChildSceneNode();
        mNode->attachObject(mLight);
    }
    mLight->setAttenuation(1000.0f, 1.0f, mAttenuationLinear, mAttenuationQuad);
    mLight->setDiffuseColour(mDiffuse);
    mLight->setSpecularColour(mSpecular);
    mNode->setPosition(mPosition);
    mOut = Ext::LightAdapter::of(mLight);
}

void PointLightNode::registerProperties()
{
    using N = PointLightNode;
    NodePropertySetBuilder b(&msClassInfo);
    b.add<ObjectProperty>(&N::mOut, "out", "outLight", Property::PF_OUTPUT);
    b.add<ColourProperty>(&N::mDiffuse, "InDiffuse", "漫反射颜色");
    b.add<ColourProperty>(&N::mSpecular, "InSpecular", "高光颜色");
    b.add<Vector3Property>(&N::mPosition, "InPosition", "灯光位置");
    b.add<RealProperty>(&N::mAttenuationQuad, "AttenuationQuad", "平方衰减");
    b.add<RealProperty>(&N::mAttenuationLinear, "AttenuationLinear", "线性衰减");
    b.registerSet();
}
} // namespace Ogre
