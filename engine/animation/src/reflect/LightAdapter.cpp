#include "engine/animation/reflect/LightAdapter.h"

#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/RadianProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/reflect/RenderObjectMakers.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreLight.h>
#include <OgreNode.h>
#include <OgreSceneManager.h>

namespace Ogre
{
namespace Ext
{
OGRE_IMPLEMENT_CLASS(LightAdapter, "Light", &MovableObjectAdapter::msClassInfo);

LightAdapter::LightAdapter(Light* light) : MovableObjectAdapter(light)
{
}

Light& LightAdapter::getLight() const
{
    return *static_cast<Light*>(static_cast<MovableObject*>(mTarget));
}

LightAdapter* LightAdapter::of(Light* light)
{
    if (!light)
        return nullptr;
    MovableObject* object = light;
    RenderObjectAdapter* known = AdapterTable::find(object);
    if (known && !castFrom(known))
        AdapterTable::drop(object);
    return static_cast<LightAdapter*>(AdapterTable::obtain(object, nullptr, [light] { return new LightAdapter(light); }));
}

void LightAdapter::setAttenuationFactor(Light& light, int index, float value)
{
    Vector4f attenuation = light.getAttenuation();
    attenuation[index] = value;
    if (attenuation[1] == 0.0f && attenuation[2] == 0.0f && attenuation[3] == 0.0f)
    {
        attenuation[1] = 1.0f;
        attenuation[2] = 0.0f;
        attenuation[3] = 0.0f;
    }
    light.setAttenuation(attenuation[0], attenuation[1], attenuation[2], attenuation[3]);
}

void LightAdapter::createPropertySet()
{
    using A = LightAdapter;
    RenderPropertySetBuilder<A> b("Light", "MovableObject");
    b.table("LightType", "光源类型", {{"LT_POINT", 0}, {"LT_DIRECTIONAL", 1}, {"LT_SPOTLIGHT", 2}},
            [](A& a) { return std::int32_t(a.getLight().getType()); },
            [](A& a, const std::int32_t& v) { a.getLight().setType(Light::LightTypes(v)); });
    b.table("EffectType", "光源影响类型", {{"ET_MOVE_STATIC", 0}, {"ET_MOVE", 1}, {"ET_STATIC", 2}},
            [](A& a) { return a.mEffectType; }, [](A& a, const std::int32_t& v) { a.mEffectType = v; });
    b.value<RealProperty, float>("LightPower", "光照强度", [](A& a) { return a.getLight().getPowerScale(); },
                                 [](A& a, const float& v) { a.getLight().setPowerScale(v); });
    b.value<ColourProperty, ColourValue>("DiffuseColour", "漫射光颜色",
                                         [](A& a) { return a.getLight().getDiffuseColour(); },
                                         [](A& a, const ColourValue& v) { a.getLight().setDiffuseColour(v); });
    b.value<ColourProperty, ColourValue>("SpecularColour", "反射光颜色",
                                         [](A& a) { return a.getLight().getSpecularColour(); },
                                         [](A& a, const ColourValue& v) { a.getLight().setSpecularColour(v); });
    b.value<RealProperty, float>("AttenuationRange", "衰减范围",
                                 [](A& a) { return a.getLight().getAttenuationRange(); },
                                 [](A& a, const float& v) { setAttenuationFactor(a.getLight(), 0, v); });
    b.value<RadianProperty, Radian>("SpotOuter", "聚光灯外圈角度",
                                    [](A& a) { return a.getLight().getSpotlightOuterAngle(); },
                                    [](A& a, const Radian& v) { a.getLight().setSpotlightOuterAngle(v); });
    b.value<RadianProperty, Radian>("SpotInner", "聚光灯内圈角度",
                                    [](A& a) { return a.getLight().getSpotlightInnerAngle(); },
                                    [](A& a, const Radian& v) { a.getLight().setSpotlightInnerAngle(v); });
    b.value<RealProperty, float>("SpotFalloff", "聚光灯衰减", [](A& a) { return a.getLight().getSpotlightFalloff(); },
                                 [](A& a, const float& v) { a.getLight().setSpotlightFalloff(v); });
    b.value<RealProperty, float>("ConstAttenuation", "常数衰减",
                                 [](A& a) { return a.getLight().getAttenuationConstant(); },
                                 [](A& a, const float& v) { setAttenuationFactor(a.getLight(), 1, v); });
    b.value<RealProperty, float>("LinearAttenuation", "一次衰减",
                                 [](A& a) { return a.getLight().getAttenuationLinear(); },
                                 [](A& a, const float& v) { setAttenuationFactor(a.getLight(), 2, v); });
    b.value<RealProperty, float>("QuadricAttenuation", "二次衰减",
                                 [](A& a) { return a.getLight().getAttenuationQuadric(); },
                                 [](A& a, const float& v) { setAttenuationFactor(a.getLight(), 3, v); });
    b.registerSet();
}

bool LightAdapter::save(Stream& stream)
{
    Light& light = getLight();
    setName(toName(light.getName()));
    if (!MovableObjectAdapter::save(stream))
        return false;
    StreamSerialiser& s = stream.getSerialiser();
    const std::int32_t types[] = {std::int32_t(light.getType()), mEffectType};
    s.writeData(types, sizeof(std::int32_t), 2);
    const Node* node = light.getParentNode();
    const Vector3 position = node ? node->getPosition() : Vector3::ZERO;
    const Vector3 direction = node ? node->getOrientation() * Vector3::NEGATIVE_UNIT_Z : Vector3::NEGATIVE_UNIT_Z;
    s.write(&position);
    const ColourValue diffuse = light.getDiffuseColour(), specular = light.getSpecularColour();
    s.writeData(diffuse.ptr(), sizeof(float), 4);
    s.writeData(specular.ptr(), sizeof(float), 4);
    s.write(&direction);
    const Radian outer = light.getSpotlightOuterAngle(), inner = light.getSpotlightInnerAngle();
    s.write(&outer);
    s.write(&inner);
    const float values[] = {light.getSpotlightFalloff(),    light.getAttenuationRange(),
                            light.getAttenuationConstant(), light.getAttenuationLinear(),
                            light.getAttenuationQuadric(),  light.getPowerScale()};
    s.write(values, sizeof(values) / sizeof(values[0]));
    return true;
}
} // namespace Ext
} // namespace Ogre

namespace Ogre
{
namespace Ext
{
bool LightAdapter::load(Stream& stream, Linker* linker)
{
    if (!MovableObjectAdapter::load(stream, linker))
        return false;
    Light& light = getLight();
    StreamSerialiser& s = stream.getSerialiser();
    std::int32_t types[2] = {};
    s.readData(types, sizeof(std::int32_t), 2);
    Vector3 position, direction;
    s.read(&position);
    ColourValue diffuse, specular;
    s.readData(diffuse.ptr(), sizeof(float), 4);
    s.readData(specular.ptr(), sizeof(float), 4);
    s.read(&direction);
    Radian outer, inner;
    s.read(&outer);
    s.read(&inner);
    float values[6] = {};
    s.read(values, sizeof(values) / sizeof(values[0]));
    if (types[0] < Light::LT_POINT || types[0] > Light::LT_SPOTLIGHT)
    {
        engineLog(ENGINE_LOG_ERROR, "Light [" + light.getName() + "]: unknown light type " + std::to_string(types[0]));
        return false;
    }
    light.setType(Light::LightTypes(types[0]));
    mEffectType = types[1];
    light.setDiffuseColour(diffuse);
    light.setSpecularColour(specular);
    light.setSpotlightRange(inner, outer, values[0]);
    light.setAttenuation(values[1], values[2], values[3], values[4]);
    light.setPowerScale(values[5]);
    return true;
}

OgreObject* LightAdapter::make(const TOgreName& name, StreamSerialiser*)
{
    Ogre::SceneManager* scene = RenderObjectMakers::sceneManagerFor("Light", name);
    if (!scene)
        return nullptr;
    if (!name.isNone() && scene->hasLight(name.toString()))
    {
        engineLog(ENGINE_LOG_ERROR, std::string("Light: cannot create [") + name.c_str() + "]: the name is taken");
        return nullptr;
    }
    return of(name.isNone() ? scene->createLight() : scene->createLight(name.toString()));
}
} // namespace Ext
} // namespace Ogre
