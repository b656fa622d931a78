#pragma once
// A keyed track over one value type. Linear and discrete modes keep one value per key;
// curve mode keeps curve points instead, and switching modes converts between the two.
#include "engine/animation/curve/CurveEvaluator.h"
#include "engine/animation/curve/InterpCurvePoint.h"
#include "engine/animation/track/SimpleAnimationTrackBase.h"
#include "engine/animation/track/SimpleTrackStorage.h"
#include "engine/animation/track/SimpleTrackValue.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/property/Property.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Ogre
{
template <class T> class SimpleAnimationTrack : public SimpleAnimationTrackBase
{
    OGRE_DECLARE_CLASS(SimpleAnimationTrack)
public:
    using Point = InterpCurvePoint<T>;
    using Storage = SimpleTrackStorage<T>;
    static constexpr bool kIsText = std::is_same<T, String>::value;

    ~SimpleAnimationTrack() override { removeAllKeyFrames(); }

    std::uint32_t getInterpolationMode() const override
    {
        return kIsText ? std::uint32_t(Ext::TIM_DISCRETE) : AnimationTrack::getInterpolationMode();
    }

    void setInterpolationMode(std::uint32_t mode, bool useOwn) override
    {
        const bool wasCurve = getInterpolationMode() == Ext::TIM_CURVE;
        AnimationTrack::setInterpolationMode(mode, useOwn);
        const bool isCurve = getInterpolationMode() == Ext::TIM_CURVE;
        if (wasCurve && !isCurve)
        {
            mValues.resize(mPoints.size());
            for (std::size_t i = 0; i < mPoints.size(); ++i)
                mValues[i] = mPoints[i].value;
        }
        else if (!wasCurve && isCurve)
        {
            mPoints.resize(mValues.size(), newPoint(0.0f));
            for (std::size_t i = 0; i < mValues.size(); ++i)
            {
                mPoints[i].time = i < mKeyTimes.size() ? mKeyTimes[i] : 0.0f;
                mPoints[i].value = mValues[i];
            }
        }
    }

    T* createKey(float time) { return static_cast<T*>(getKeyValuePtr(createKeyFrame(time))); }

    void* getKeyValuePtr(std::uint16_t index) override
    {
        if (isCurveMode())
            return index < mPoints.size() ? &mPoints[index].value : outOfRange<void*>();
        return index < mValues.size() ? &mValues[index] : outOfRange<void*>();
    }

    // The value at the time by the mode in force; another mode leaves out unchanged.
    void getValue(const Ext::TrackTimeIndex& timeIndex, T& out) const
    {
        switch (getInterpolationMode())
        {
        case Ext::TIM_LINEAR:
        {
            std::uint16_t first = kNoKey, second = kNoKey;
            const float w = getKeyFramesAtTime(timeIndex, first, second);
            if (first >= mValues.size() || second >= mValues.size())
                outOfRange<int>();
            out = w == 0.0f ? mValues[first] : SimpleTrackValue<T>::blend(mValues[first], mValues[second], w);
            break;
        }
        case Ext::TIM_CURVE:
            if constexpr (!kIsText)
            {
                float t = timeIndex.time;
                if (!mKeyTimes.empty())
                    t = mapTrackTime(t, mKeyTimes.back(), mLoop);
                out = evalCurvePoints(mPoints.data(), mPoints.size(), t, out);
            }
            break;
        case Ext::TIM_DISCRETE:
        {
            std::uint16_t first = kNoKey, second = kNoKey;
            getKeyFramesAtTime(timeIndex, first, second);
            if (first >= mValues.size())
                outOfRange<int>();
            out = mValues[first];
            break;
        }
        default:
            break;
        }
    }

    void applyToTarget(const SimpleAnimationTargetData& target, const Ext::TrackTimeIndex& timeIndex, float weight,
                       float scale) override
    {
        if (!target.storage || !target.property)
            return;
        // Keys made in curve mode live in the point list only.
        if (isCurveMode() ? mPoints.empty() : mValues.empty())
            return;
        T value = SimpleTrackValue<T>::newValue();
        getValue(timeIndex, value);
        const T weighted = SimpleTrackValue<T>::weighted(value, weight * scale);
        T current = SimpleTrackValue<T>::newValue();
        target.property->getValue(target.storage, &current);
        if (weighted == current)
            return;
        target.property->setValue(target.storage, &weighted);
        if (target.owner)
            target.property->notifyChanged(target.owner);
    }

    void* createValue() const override { return new T(SimpleTrackValue<T>::newValue()); }
    void destroyValue(void* value) const override { delete static_cast<T*>(value); }
    void copyValue(const void* source, void* destination) const override
    {
        *static_cast<T*>(destination) = *static_cast<const T*>(source);
    }

    void copyTo(SimpleAnimationTrackBase* other) const override
    {
        SimpleAnimationTrackBase::copyTo(other);
        if (auto* same = dynamic_cast<SimpleAnimationTrack*>(other))
        {
            same->mValues = mValues;
            same->mPoints = mPoints;
        }
    }

    // The type chunk after the base's chunks: the value list, then the point list.
    bool save(Stream& stream) override
    {
        if (!SimpleAnimationTrackBase::save(stream))
            return false;
        Ext::StreamSerialiser& s = stream.getSerialiser();
        s.writeChunkBegin(Storage::kChunk, 2);
        const auto values = static_cast<std::uint32_t>(mValues.size());
        s.writeData(&values, sizeof(values), 1);
        for (const T& value : mValues)
            Storage::writeValue(s, value);
        const std::uint32_t points = kIsText ? 0u : static_cast<std::uint32_t>(mPoints.size());
        s.writeData(&points, sizeof(points), 1);
        if constexpr (!kIsText)
            for (const Point& point : mPoints)
                writeCurvePoint(s, point);
        s.writeChunkEnd(Storage::kChunk);
        return true;
    }

    bool load(Stream& stream, Linker* linker) override
    {
        if (!SimpleAnimationTrackBase::load(stream, linker))
            return false;
        Ext::StreamSerialiser& s = stream.getSerialiser();
        const Ext::StreamSerialiser::Chunk* chunk = s.readChunkBegin(Storage::kChunk, 2, "SimpleAnimationTrack");
        if (!chunk)
        {
            engineLog(ENGINE_LOG_ERROR, "SimpleAnimationTrack::load: no value chunk in " + s.getStreamName());
            return false;
        }
        const std::uint16_t version = chunk->version;
        if (version >= 1)
        {
            std::uint32_t count = 0;
            s.readData(&count, sizeof(count), 1);
            if (!chunkHolds(s, *s.getCurrentChunk(), count, Storage::kValueSize, "key values"))
                return false;
            mValues.assign(count, SimpleTrackValue<T>::newValue());
            for (T& value : mValues)
                Storage::readValue(s, value);
        }
        if (version >= 2)
        {
            std::uint32_t count = 0;
            s.readData(&count, sizeof(count), 1);
            if constexpr (kIsText)
            {
                // Text keys have no curve points: a stored list cannot be read back.
                if (count != 0)
                {
                    engineLog(ENGINE_LOG_ERROR, "SimpleAnimationTrack<String>::load: curve points refused in " +
                                                    s.getStreamName());
                    return false;
                }
            }
            else
            {
                if (!chunkHolds(s, *s.getCurrentChunk(), count, Storage::kPointSize, "curve points"))
                    return false;
                mPoints.assign(count, Point());
                for (Point& point : mPoints)
                    readCurvePoint(s, point);
            }
        }
        s.readChunkEnd(Storage::kChunk);
        return true;
    }

    const std::vector<T>& getValues() const { return mValues; }
    const std::vector<Point>& getPoints() const { return mPoints; }
    std::vector<Point>& getPoints() { return mPoints; }

protected:
    void insertKeyValue(std::uint16_t index) override
    {
        if (isCurveMode())
            mPoints.insert(mPoints.begin() + std::min<std::size_t>(index, mPoints.size()), newPoint(getKeyTime(index)));
        else
            mValues.insert(mValues.begin() + std::min<std::size_t>(index, mValues.size()), SimpleTrackValue<T>::newValue());
    }
    void removeKeyValue(std::uint16_t index) override
    {
        if (isCurveMode())
        {
            if (index < mPoints.size())
                mPoints.erase(mPoints.begin() + index);
        }
        else if (index < mValues.size())
            mValues.erase(mValues.begin() + index);
    }
    void removeAllKeyValues() override
    {
        mValues.clear();
        mPoints.clear();
    }
    void storeKeyTime(std::uint16_t index, float time) override
    {
        AnimationTrack::storeKeyTime(index, time);
        if (isCurveMode() && index < mPoints.size())
            mPoints[index].time = time;
    }

private:
    template <class R> [[noreturn]] static R outOfRange() { throw std::out_of_range("invalid vector<T> subscript"); }
    bool isCurveMode() const { return getInterpolationMode() == Ext::TIM_CURVE; }
    static Point newPoint(float time)
    {
        Point p;
        p.time = time;
        p.value = p.inTangent = p.outTangent = SimpleTrackValue<T>::newValue();
        p.mode = CPM_CURVE;
        return p;
    }

    std::vector<T> mValues;
    std::vector<Point> mPoints;
};

OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<std::uint8_t>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Radian>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Real>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<int>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<long>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<String>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Vector2>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Vector3>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Vector4>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<ColourValue>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Quaternion>);
} // namespace Ogre
