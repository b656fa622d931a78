#include "engine/animation/reflect/ParticleEmitterAdapter.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RadianProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreException.h>
#include <OgreParticleEmitter.h>

#include <cmath>

namespace Ogre
{
namespace Ext
{
OGRE_IMPLEMENT_CLASS(ParticleEmitterAdapter, "ParticleEmitter", &OgreObject::msClassInfo);

namespace
{
// OGRE stops the program on a negative time to live or a speed that is no number.
bool timeToLiveAccepted(float value)
{
    if (value >= 0.0f)
        return true;
    engineLog(ENGINE_LOG_ERROR, "ParticleEmitter: a negative time to live is refused");
    return false;
}

bool speedAccepted(float value)
{
    if (std::isfinite(value))
        return true;
    engineLog(ENGINE_LOG_ERROR, "ParticleEmitter: a speed that is no number is refused");
    return false;
}
} // namespace

ParticleEmitterAdapter* ParticleEmitterAdapter::of(ParticleEmitter* emitter, const void* group)
{
    if (!emitter)
        return nullptr;
    RenderObjectAdapter* known = AdapterTable::find(emitter);
    if (known && !castFrom(known))
        AdapterTable::drop(emitter);
    return static_cast<ParticleEmitterAdapter*>(
        AdapterTable::obtain(emitter, group, [emitter] { return new ParticleEmitterAdapter(emitter); }));
}

void ParticleEmitterAdapter::setDirection(ParticleEmitter& emitter, const Vector3& direction)
{
    Vector3 normalised = direction;
    if (normalised.length() > 1e-8f)
        normalised.normalise();
    Vector3 up = normalised.crossProduct(Vector3::UNIT_X);
    if (up.squaredLength() < 1e-12f)
        up = normalised.crossProduct(Vector3::UNIT_Y);
    up.normalise();
    // OGRE derives its own up vector here; the engine's rule is set after it.
    emitter.setDirection(normalised);
    emitter.setUp(up);
}

void ParticleEmitterAdapter::createPropertySet()
{
    using A = ParticleEmitterAdapter;
    RenderPropertySetBuilder<A> b("ParticleEmitter", "OgreObject");
    b.value<BoolProperty, bool>("Activate", "是否激活这个发射器", [](A& a) { return a.get().getEnabled(); },
                                [](A& a, const bool& v) { a.get().setEnabled(v); });
    b.value<NameProperty, TOgreName>("Name", "发射器的名字，可以用在EmittedEmitter属性中",
                                     [](A& a) { return toName(a.get().getName()); },
                                     [](A& a, const TOgreName& v) { a.get().setName(fromName(v)); });
    b.value<Vector3Property, Vector3>("Position", "设置发射器相对于粒子系统所在的场景节点所处的位置。 ",
                                      [](A& a) { return a.get().getPosition(); },
                                      [](A& a, const Vector3& v) { a.get().setPosition(v); });
    b.value<RadianProperty, Radian>(
        "Angle",
        "设置发射的粒子可以偏离发射方向的最大角（按角度计算，参看 direction）。此值设置为10允许粒子在任一方向上最多偏离发射方向10度。值180意味着可以朝任意方向发射，而0意味着总是精确地沿发射器方向发射。 ",
        [](A& a) { return a.get().getAngle(); }, [](A& a, const Radian& v) { a.get().setAngle(v); });
    b.value<ColourProperty, ColourValue>("ColourRangeStart", "发射出的粒子的随机开始颜色",
                                         [](A& a) { return a.get().getColourRangeStart(); },
                                         [](A& a, const ColourValue& v) { a.get().setColourRangeStart(v); });
    b.value<ColourProperty, ColourValue>("ColourRangeEnd", "发射出的粒子的随机结束颜色",
                                         [](A& a) { return a.get().getColourRangeEnd(); },
                                         [](A& a, const ColourValue& v) { a.get().setColourRangeEnd(v); });
    b.value<Vector3Property, Vector3>(
        "Direction",
        "设置发射器的方向。这与粒子系统所在的SceneNode有关，意思就是随着其它可移动物体改变节点方向，发射器也会随着移动。 ",
        [](A& a) { return a.get().getDirection(); }, [](A& a, const Vector3& v) { setDirection(a.get(), v); });
    b.value<RealProperty, float>(
        "EmissionRate",
        "设置每秒要发射多少粒子。在连续发射过程中，个别发射器不是必须发射这些的——这是一个相对参数，发射器可能选择每半秒就发射完所有的粒子，这主要取决于发射器。此属性也会受到粒子系统的'PoolSize'设置的限制。 ",
        [](A& a) { return a.get().getEmissionRate(); }, [](A& a, const float& v) { a.get().setEmissionRate(v); });
    b.value<RealProperty, float>("MinTimeToLive", "设置每个粒子在被销毁之前存活的随机最小秒数。",
                                 [](A& a) { return a.get().getMinTimeToLive(); },
                                 [](A& a, const float& v) {
                                     if (timeToLiveAccepted(v))
                                         a.get().setMinTimeToLive(v);
                                 });
    b.value<RealProperty, float>("MaxTimeToLive", "设置每个粒子在被销毁之前存活的随机最大秒数。",
                                 [](A& a) { return a.get().getMaxTimeToLive(); },
                                 [](A& a, const float& v) {
                                     if (timeToLiveAccepted(v))
                                         a.get().setMaxTimeToLive(v);
                                 });
    b.value<RealProperty, float>("MinSpeed", "设置每个粒子发射时的最小速度",
                                 [](A& a) { return a.get().getMinParticleVelocity(); },
                                 [](A& a, const float& v) {
                                     if (speedAccepted(v))
                                         a.get().setMinParticleVelocity(v);
                                 });
    b.value<RealProperty, float>("MaxSpeed", "设置每个粒子发射时的最大速度",
                                 [](A& a) { return a.get().getMaxParticleVelocity(); },
                                 [](A& a, const float& v) {
                                     if (speedAccepted(v))
                                         a.get().setMaxParticleVelocity(v);
                                 });
    // OGRE's duration and repeat-delay setters restart the emitter's timers themselves.
    b.value<RealProperty, float>(
        "DurationMin",
        "设置发射器处于活动状态的随机最小秒数。发射器可以被再次打开，请看RepeatDelayMin属性和RepeatDelayMax属性。数值0意味着无限时。",
        [](A& a) { return a.get().getMinDuration(); }, [](A& a, const float& v) { a.get().setMinDuration(v); });
    b.value<RealProperty, float>(
        "DurationMax",
        "设置发射器处于活动状态的随机最大秒数。发射器可以被再次打开，请看RepeatDelayMin属性和RepeatDelayMax属性。数值0意味着无限时。",
        [](A& a) { return a.get().getMaxDuration(); }, [](A& a, const float& v) { a.get().setMaxDuration(v); });
    b.value<RealProperty, float>("RepeatDelayMin", "设置重新开始发射需要等待的随机最小秒数。",
                                 [](A& a) { return a.get().getMinRepeatDelay(); },
                                 [](A& a, const float& v) { a.get().setMinRepeatDelay(v); });
    b.value<RealProperty, float>("RepeatDelayMax", "设置重新开始发射需要等待的随机最大秒数。",
                                 [](A& a) { return a.get().getMaxRepeatDelay(); },
                                 [](A& a, const float& v) { a.get().setMaxRepeatDelay(v); });
    b.value<NameProperty, TOgreName>(
        "EmittedEmitter",
        "让这个发射器发射一个发射器出来（而不是发射一个普通粒子），需要指定一个在这里粒子效果中存在的发射器的名字，这个名字定义在发射器的Name属性中",
        [](A& a) { return toName(a.get().getEmittedEmitter()); },
        [](A& a, const TOgreName& v) { a.get().setEmittedEmitter(fromName(v)); });
    b.registerSet();
}

bool ParticleEmitterAdapter::save(Stream& stream)
{
    // The header's name is the emitter's own.
    setName(toName(get().getName()));
    if (!OgreObject::save(stream))
        return false;
    ParticleEmitter& e = get();
    StreamSerialiser& s = stream.getSerialiser();
    s.writeChunkBegin(ChunkId::PEID, 1);
    const bool enabled = e.getEnabled();
    s.write(&enabled);
    s.write(&e.getPosition());
    s.write(&e.getAngle());
    s.write(&e.getColourRangeStart());
    s.write(&e.getColourRangeEnd());
    s.write(&e.getDirection());
    const float values[] = {e.getEmissionRate(),       e.getMinTimeToLive(),   e.getMaxTimeToLive(),
                            e.getMinParticleVelocity(), e.getMaxParticleVelocity(), e.getMinDuration(),
                            e.getMaxDuration(),         e.getMinRepeatDelay(),  e.getMaxRepeatDelay()};
    s.write(values, sizeof(values) / sizeof(values[0]));
    const std::string emitted = e.getEmittedEmitter();
    s.write(&emitted);
    s.writeChunkEnd(ChunkId::PEID);
    return true;
}

bool ParticleEmitterAdapter::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    ParticleEmitter& e = get();
    e.setName(fromName(getName()));
    StreamSerialiser& s = stream.getSerialiser();
    const bool chunked = s.peekNextChunkID() == ChunkId::PEID;
    if (chunked)
    {
        if (!s.readChunkBegin(ChunkId::PEID, 1, "ParticleEmitter"))
            return false;
        bool enabled = false;
        s.read(&enabled);
        e.setEnabled(enabled);
    }
    Vector3 position, direction;
    Radian angle;
    ColourValue start, end;
    float v[9];
    std::string emitted;
    s.read(&position);
    s.read(&angle);
    s.read(&start);
    s.read(&end);
    s.read(&direction);
    s.read(v, 9);
    s.read(&emitted);
    if (chunked)
        s.readChunkEnd(ChunkId::PEID);
    if (!timeToLiveAccepted(v[1]) || !timeToLiveAccepted(v[2]) || !speedAccepted(v[3]) || !speedAccepted(v[4]))
    {
        engineLog(ENGINE_LOG_ERROR, "ParticleEmitter::load: refused in " + s.getStreamName());
        return false;
    }
    e.setPosition(position);
    e.setAngle(angle);
    e.setColourRangeStart(start);
    e.setColourRangeEnd(end);
    // The stored direction is already normalised; the engine's up rule applies again.
    setDirection(e, direction);
    e.setEmissionRate(v[0]);
    e.setTimeToLive(v[1], v[2]);
    e.setParticleVelocity(v[3], v[4]);
    e.setDuration(v[5], v[6]);
    e.setRepeatDelay(v[7], v[8]);
    e.setEmittedEmitter(emitted);
    return true;
}

bool ParticleEmitterAdapter::addToStream(Stream& stream, std::uint8_t include)
{
    OgreObject::addToStream(stream, include);
    return false;
}

bool ParticleEmitterAdapter::copyTo(ParticleEmitter& other)
{
    DataStreamPtr data(new DynamicMemoryDataStream(1024));
    {
        StreamSerialiser writer(data, StreamSerialiser::ENDIAN_LITTLE, false);
        Stream saving(writer);
        if (!save(saving))
            return false;
    }
    data->seek(0);
    StreamSerialiser reader(data, StreamSerialiser::ENDIAN_LITTLE, false);
    Stream loading(reader);
    // A copy keeps its own name.
    const std::string name = other.getName();
    ParticleEmitterAdapter copy(&other);
    try
    {
        const bool loaded = copy.load(loading, new Linker(&copy));
        other.setName(name);
        if (!loaded)
            return false;
    }
    catch (const Ogre::Exception& e)
    {
        other.setName(name);
        engineLog(ENGINE_LOG_ERROR, "ParticleEmitter copy: " + e.getDescription());
        return false;
    }
    return true;
}
} // namespace Ext
} // namespace Ogre
