#include "../AnimationTestSupport.h"

#include "engine/animation/reflect/AnimationReflection.h"
#include "engine/animation/reflect/LightAdapter.h"
#include "engine/animation/reflect/NodeAnimationTrackKey.h"
#include "engine/animation/reflect/ParticleEmitterAdapter.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/root/MovableObjectFactory.h"

#include <OgreLight.h>
#include <OgreParticleEmitter.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

using namespace Ogre;

namespace
{
class TestEmitter : public ParticleEmitter
{
public:
    TestEmitter() : ParticleEmitter(nullptr) {}
    unsigned short _getEmissionCount(Real) override { return 0; }
};

struct ReflectionFixture : ::testing::Test
{
    void SetUp() override { AnimationReflection::createPropertySets(); }
    void TearDown() override
    {
        Ext::AdapterTable::clear();
        AnimationReflection::removePropertySets();
    }

    static Property* find(OgreObject* object, const char* key)
    {
        PropertySet* set = PropertySystem::getSingletonPtr()->getPropertySet(object->getClassInfo()->getName());
        return set ? set->findProperty(TOgreName(key)) : nullptr;
    }
    template <class T> static void set(OgreObject* object, const char* key, const T& value)
    {
        Property* property = find(object, key);
        ASSERT_NE(nullptr, property) << key;
        property->setValue(static_cast<char*>(object->getPropertyBase()) + property->getOffset(), &value);
        property->notifyChanged(object);
    }

    static Ext::DataStreamPtr buffer() { return Ext::DataStreamPtr(new DynamicMemoryDataStream(256)); }
};

void expectNear(const Vector3& expected, const Vector3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-6f);
    EXPECT_NEAR(expected.y, actual.y, 1e-6f);
    EXPECT_NEAR(expected.z, actual.z, 1e-6f);
}
} // namespace

TEST_F(ReflectionFixture, EmitterDirectionIsNormalisedWithItsUpVector)
{
    struct Case
    {
        Vector3 set, direction, up;
    };
    const Case cases[] = {
        {Vector3(0, 0, 5), Vector3(0, 0, 1), Vector3(0, 1, 0)},
        // The product with the unit X axis vanishes: the unit Y axis gives the up vector.
        {Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)},
        {Vector3(0, -3, 0), Vector3(0, -1, 0), Vector3(0, 0, 1)},
    };
    for (const Case& c : cases)
    {
        TestEmitter emitter;
        set(Ext::ParticleEmitterAdapter::of(&emitter), "Direction", c.set);
        expectNear(c.direction, emitter.getDirection());
        expectNear(c.up, emitter.getUp());
    }
}

TEST_F(ReflectionFixture, LightAttenuationNeverAllZero)
{
    SceneManager* scene = Root::getSingleton().createSceneManager();
    Light* light = scene->createLight("lamp");
    Ext::LightAdapter* adapter = Ext::LightAdapter::of(light);
    set(adapter, "LinearAttenuation", 0.5f);
    set(adapter, "ConstAttenuation", 0.0f);
    EXPECT_EQ(0.0f, light->getAttenuationConstant());
    set(adapter, "LinearAttenuation", 0.0f);
    set(adapter, "QuadricAttenuation", 0.0f);
    EXPECT_EQ(1.0f, light->getAttenuationConstant());
    EXPECT_EQ(0.0f, light->getAttenuationLinear());
    EXPECT_EQ(0.0f, light->getAttenuationQuadric());
    set(adapter, "LightType", std::int32_t(2));
    EXPECT_EQ(Light::LT_SPOTLIGHT, light->getType());
    // A value outside the table is refused.
    set(adapter, "LightType", std::int32_t(7));
    EXPECT_EQ(Light::LT_SPOTLIGHT, light->getType());
    Ext::AdapterTable::clear();
    Root::getSingleton().destroySceneManager(scene);
}

TEST_F(ReflectionFixture, LightStoredFormIsPlacedByItsNode)
{
    SceneManager* scene = Root::getSingleton().createSceneManager();
    Light* light = scene->createLight("sun");
    SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Vector3(1, 2, 3));
    node->setDirection(Vector3(1, 0, 0), Node::TS_WORLD);
    node->attachObject(light);
    light->setType(Light::LT_DIRECTIONAL);
    light->setDiffuseColour(ColourValue(0.5f, 0.25f, 1.0f, 1.0f));
    light->setAttenuation(50, 1, 0.5f, 0.25f);
    light->setPowerScale(3.0f);
    Ext::LightAdapter* adapter = Ext::LightAdapter::of(light);
    adapter->mEffectType = Ext::LightAdapter::ET_STATIC;

    Ext::DataStreamPtr data = buffer();
    {
        Ext::StreamSerialiser writer(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        Stream stream(writer);
        ASSERT_TRUE(adapter->save(stream));
    }
    data->seek(0);
    Ext::StreamSerialiser s(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    std::uint32_t key = 0;
    TOgreName name;
    s.read(&key);
    s.readName(name);
    EXPECT_EQ("sun", name.toString());
    std::int32_t types[2] = {};
    s.readData(types, sizeof(std::int32_t), 2);
    EXPECT_EQ(Light::LT_DIRECTIONAL, types[0]);
    EXPECT_EQ(Ext::LightAdapter::ET_STATIC, types[1]);
    Vector3 position, direction;
    ColourValue diffuse, specular;
    s.read(&position);
    s.readData(diffuse.ptr(), sizeof(float), 4);
    s.readData(specular.ptr(), sizeof(float), 4);
    s.read(&direction);
    expectNear(Vector3(1, 2, 3), position);
    EXPECT_EQ(ColourValue(0.5f, 0.25f, 1.0f, 1.0f), diffuse);
    expectNear(Vector3(1, 0, 0), direction);
    Radian outer, inner;
    s.read(&outer);
    s.read(&inner);
    float values[6] = {};
    s.read(values, 6);
    EXPECT_EQ(50.0f, values[1]);
    EXPECT_EQ(1.0f, values[2]);
    EXPECT_EQ(0.5f, values[3]);
    EXPECT_EQ(0.25f, values[4]);
    EXPECT_EQ(3.0f, values[5]);
    EXPECT_TRUE(s.eof());
    Ext::AdapterTable::clear();
    Root::getSingleton().destroySceneManager(scene);
}

// OGRE's light factory as the engine root registers it: the maker the animation rows set
// makes the light under its saved name and the entry's fields come back.
TEST_F(ReflectionFixture, LightMadeByClassNameFromItsStoredForm)
{
    SceneManager* scene = Root::getSingleton().createSceneManager();
    Light* light = scene->createLight("lampOfTheGraph");
    light->setType(Light::LT_SPOTLIGHT);
    light->setDiffuseColour(ColourValue(0.5f, 0.25f, 1.0f, 1.0f));
    light->setSpecularColour(ColourValue(0.1f, 0.2f, 0.3f, 1.0f));
    light->setSpotlightRange(Radian(0.25f), Radian(0.75f), 2.0f);
    light->setAttenuation(50, 1, 0.5f, 0.25f);
    light->setPowerScale(3.0f);
    Ext::LightAdapter::of(light)->mEffectType = Ext::LightAdapter::ET_MOVE;

    Ext::DataStreamPtr data = buffer();
    {
        Stream saving(data);
        ASSERT_TRUE(Ext::LightAdapter::of(light)->addToStream(saving, 1));
        ASSERT_TRUE(saving.saveSharedObjects());
        ASSERT_TRUE(saving.saveObjects());
    }
    Ext::AdapterTable::clear();
    scene->destroyLight(light);

    Ext::MovableObjectFactory factory("Light", "LightFactory", true);
    OgreObject::registerOgreFactory(TOgreName("Light"), &factory);
    data->seek(0);
    {
        Stream loading(data);
        EXPECT_TRUE(loading.loadAll());
    }
    OgreObject::unregisterOgreFactory(TOgreName("Light"));
    ASSERT_TRUE(scene->hasLight("lampOfTheGraph"));
    Light* read = scene->getLight("lampOfTheGraph");
    EXPECT_EQ(Light::LT_SPOTLIGHT, read->getType());
    EXPECT_EQ(ColourValue(0.5f, 0.25f, 1.0f, 1.0f), read->getDiffuseColour());
    EXPECT_EQ(ColourValue(0.1f, 0.2f, 0.3f, 1.0f), read->getSpecularColour());
    EXPECT_FLOAT_EQ(0.25f, read->getSpotlightInnerAngle().valueRadians());
    EXPECT_FLOAT_EQ(0.75f, read->getSpotlightOuterAngle().valueRadians());
    EXPECT_EQ(2.0f, read->getSpotlightFalloff());
    EXPECT_EQ(50.0f, read->getAttenuationRange());
    EXPECT_EQ(0.25f, read->getAttenuationQuadric());
    EXPECT_EQ(3.0f, read->getPowerScale());
    EXPECT_EQ(Ext::LightAdapter::ET_MOVE, Ext::LightAdapter::of(read)->mEffectType);
    Ext::AdapterTable::clear();
    Root::getSingleton().destroySceneManager(scene);
}

TEST_F(ReflectionFixture, EmitterStoredFormRoundTripsAndCopies)
{
    TestEmitter source;
    source.setName("sparks");
    source.setEnabled(false);
    source.setPosition(Vector3(1, 2, 3));
    source.setAngle(Radian(0.5f));
    source.setColourRangeStart(ColourValue(0.1f, 0.2f, 0.3f, 0.4f));
    source.setColourRangeEnd(ColourValue(0.5f, 0.6f, 0.7f, 0.8f));
    source.setDirection(Vector3(0, 0, 1));
    source.setEmissionRate(25.0f);
    source.setTimeToLive(1.0f, 2.0f);
    source.setParticleVelocity(3.0f, 4.0f);
    source.setDuration(5.0f, 6.0f);
    source.setRepeatDelay(7.0f, 8.0f);
    source.setEmittedEmitter("smoke");

    TestEmitter copy;
    copy.setName("other");
    ASSERT_TRUE(Ext::ParticleEmitterAdapter::of(&source)->copyTo(copy));
    EXPECT_EQ("other", copy.getName());
    EXPECT_FALSE(copy.getEnabled());
    EXPECT_EQ(Vector3(1, 2, 3), copy.getPosition());
    EXPECT_EQ(Radian(0.5f), copy.getAngle());
    EXPECT_EQ(ColourValue(0.5f, 0.6f, 0.7f, 0.8f), copy.getColourRangeEnd());
    EXPECT_EQ(Vector3(0, 0, 1), copy.getDirection());
    EXPECT_EQ(25.0f, copy.getEmissionRate());
    EXPECT_EQ(2.0f, copy.getMaxTimeToLive());
    EXPECT_EQ(3.0f, copy.getMinParticleVelocity());
    EXPECT_EQ(6.0f, copy.getMaxDuration());
    EXPECT_EQ(7.0f, copy.getMinRepeatDelay());
    EXPECT_EQ("smoke", copy.getEmittedEmitter());
    // No shared state: the copy changes alone.
    copy.setEmissionRate(1.0f);
    EXPECT_EQ(25.0f, source.getEmissionRate());

    // Data without "PEID": the flag stays, the fields are read.
    Ext::DataStreamPtr data = buffer();
    {
        Ext::StreamSerialiser w(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        const std::uint32_t key = 1;
        w.write(&key);
        w.writeName(TOgreName("plain"));
        const Vector3 position(4, 5, 6), direction(0, 1, 0);
        const Radian angle(0.25f);
        const ColourValue colour(1, 1, 1, 1);
        w.write(&position);
        w.write(&angle);
        w.write(&colour);
        w.write(&colour);
        w.write(&direction);
        const float values[9] = {9, 1, 2, 3, 4, 0, 0, 0, 0};
        w.write(values, 9);
        const std::string emitted;
        w.write(&emitted);
    }
    data->seek(0);
    TestEmitter plain;
    plain.setEnabled(true);
    Ext::StreamSerialiser r(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    Stream stream(r);
    Ext::ParticleEmitterAdapter* adapter = Ext::ParticleEmitterAdapter::of(&plain);
    ASSERT_TRUE(adapter->load(stream, new Linker(adapter)));
    EXPECT_TRUE(plain.getEnabled());
    EXPECT_EQ("plain", plain.getName());
    EXPECT_EQ(Vector3(4, 5, 6), plain.getPosition());
    EXPECT_EQ(Vector3(0, 0, -1), plain.getUp());
    EXPECT_EQ(9.0f, plain.getEmissionRate());
    EXPECT_EQ(4.0f, plain.getMaxParticleVelocity());

    // OGRE would stop the program on a negative time to live: refused from a file and
    // through the properties alike.
    source.setTimeToLive(1.0f, 2.0f);
    set(Ext::ParticleEmitterAdapter::of(&source), "MinTimeToLive", -1.0f);
    EXPECT_EQ(1.0f, source.getMinTimeToLive());
    Ext::DataStreamPtr negative = buffer();
    {
        Ext::StreamSerialiser w(negative, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        Stream saving(w);
        ASSERT_TRUE(Ext::ParticleEmitterAdapter::of(&source)->save(saving));
    }
    // The minimum time to live lies after the header, "PEID" header, flag, position,
    // angle, two colours, direction and emission rate.
    const std::size_t at = 4 + 4 + 6 + 14 + 1 + 12 + 4 + 32 + 12 + 4;
    const float minus = -3.0f;
    negative->seek(at);
    negative->write(&minus, 4);
    negative->seek(0);
    TestEmitter refused;
    Ext::StreamSerialiser r2(negative, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    Stream loading(r2);
    Ext::ParticleEmitterAdapter* target = Ext::ParticleEmitterAdapter::of(&refused);
    EXPECT_FALSE(target->load(loading, new Linker(target)));
}

TEST_F(ReflectionFixture, NodeTrackKeyPropertiesReachTheFields)
{
    PropertySet* set = PropertySystem::getSingletonPtr()->getPropertySet(TOgreName("NodeAnimationTrackKey"));
    ASSERT_NE(nullptr, set);
    NodeAnimationTrackKey key;
    Property* scale = set->findProperty(TOgreName("缩放"));
    Property* rotation = set->findProperty(TOgreName("旋转"));
    Property* translation = set->findProperty(TOgreName("位置"));
    ASSERT_TRUE(scale && rotation && translation);
    char* base = reinterpret_cast<char*>(&key);
    const Vector3 moved(1, 2, 3);
    translation->setValue(base + translation->getOffset(), &moved);
    EXPECT_EQ(moved, key.translation);
    Vector3 readScale;
    scale->getValue(base + scale->getOffset(), &readScale);
    EXPECT_EQ(Vector3::UNIT_SCALE, readScale);
    Quaternion readRotation;
    rotation->getValue(base + rotation->getOffset(), &readRotation);
    EXPECT_EQ(Quaternion::IDENTITY, readRotation);
}
