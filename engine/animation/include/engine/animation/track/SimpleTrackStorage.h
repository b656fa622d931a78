#pragma once
// The stored form of simple-track keys per value type: the type chunk's identifier, the
// value as the serialiser writes it, and the raw curve-point record (time, value, in and
// out tangents in memory layout, mode byte, zero padding to a multiple of 4 bytes).
#include "engine/animation/curve/InterpCurvePoint.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>

namespace Ogre
{
// Float-based values: the serialiser's own form, points as floats in declaration order.
template <class T, std::uint32_t Chunk, std::size_t Floats> struct FloatTrackStorage
{
    static constexpr std::uint32_t kChunk = Chunk;
    static constexpr std::size_t kValueSize = Floats * sizeof(float);
    static constexpr std::size_t kPointSize = 4 + 3 * kValueSize + 4;
    static void writeValue(Ext::StreamSerialiser& s, const T& v) { s.write(&v); }
    static void readValue(Ext::StreamSerialiser& s, T& v) { s.read(&v); }
    static void writeRaw(Ext::StreamSerialiser& s, const T& v) { s.writeData(rawOf(v), sizeof(float), Floats); }
    static void readRaw(Ext::StreamSerialiser& s, T& v) { s.readData(rawOf(v), sizeof(float), Floats); }
    static const float* rawOf(const T& v) { return reinterpret_cast<const float*>(&v); }
    static float* rawOf(T& v) { return reinterpret_cast<float*>(&v); }
};

template <class T> struct SimpleTrackStorage;
template <> struct SimpleTrackStorage<Radian> : FloatTrackStorage<Radian, ChunkId::TRAD, 1> {};
template <> struct SimpleTrackStorage<Real> : FloatTrackStorage<Real, ChunkId::TREL, 1> {};
template <> struct SimpleTrackStorage<Vector2> : FloatTrackStorage<Vector2, ChunkId::TVT2, 2> {};
template <> struct SimpleTrackStorage<Vector3> : FloatTrackStorage<Vector3, ChunkId::TVT3, 3> {};
template <> struct SimpleTrackStorage<Vector4> : FloatTrackStorage<Vector4, ChunkId::TVT4, 4> {};
template <> struct SimpleTrackStorage<Quaternion> : FloatTrackStorage<Quaternion, ChunkId::TROT, 4> {};
// A colour's value is 16 raw bytes, not the serialiser's colour form.
template <> struct SimpleTrackStorage<ColourValue> : FloatTrackStorage<ColourValue, ChunkId::TCOL, 4>
{
    static void writeValue(Ext::StreamSerialiser& s, const ColourValue& v) { writeRaw(s, v); }
    static void readValue(Ext::StreamSerialiser& s, ColourValue& v) { readRaw(s, v); }
};

template <> struct SimpleTrackStorage<std::uint8_t>
{
    static constexpr std::uint32_t kChunk = ChunkId::TUCH;
    static constexpr std::size_t kValueSize = 1;
    static constexpr std::size_t kPointSize = 8;
    static void writeValue(Ext::StreamSerialiser& s, const std::uint8_t& v) { s.writeData(&v, 1, 1); }
    static void readValue(Ext::StreamSerialiser& s, std::uint8_t& v) { s.readData(&v, 1, 1); }
    static void writeRaw(Ext::StreamSerialiser& s, const std::uint8_t& v) { s.writeData(&v, 1, 1); }
    static void readRaw(Ext::StreamSerialiser& s, std::uint8_t& v) { s.readData(&v, 1, 1); }
};

// Both integer tracks store 32 bits, whatever the width of the value type here.
template <class I, std::uint32_t Chunk> struct IntegerTrackStorage
{
    static constexpr std::uint32_t kChunk = Chunk;
    static constexpr std::size_t kValueSize = 4;
    static constexpr std::size_t kPointSize = 20;
    static void writeValue(Ext::StreamSerialiser& s, const I& v)
    {
        const auto stored = static_cast<std::int32_t>(v);
        s.writeData(&stored, sizeof(stored), 1);
    }
    static void readValue(Ext::StreamSerialiser& s, I& v)
    {
        std::int32_t stored = 0;
        s.readData(&stored, sizeof(stored), 1);
        v = stored;
    }
    static void writeRaw(Ext::StreamSerialiser& s, const I& v) { writeValue(s, v); }
    static void readRaw(Ext::StreamSerialiser& s, I& v) { readValue(s, v); }
};
template <> struct SimpleTrackStorage<int> : IntegerTrackStorage<int, ChunkId::TINT> {};
template <> struct SimpleTrackStorage<long> : IntegerTrackStorage<long, ChunkId::TLON> {};

// Text keys: the serialiser's string form. Text has no raw point record.
template <> struct SimpleTrackStorage<std::string>
{
    static constexpr std::uint32_t kChunk = ChunkId::TSTR;
    static constexpr std::size_t kValueSize = 4;
    static constexpr std::size_t kPointSize = 0;
    static void writeValue(Ext::StreamSerialiser& s, const std::string& v) { s.write(&v); }
    static void readValue(Ext::StreamSerialiser& s, std::string& v) { s.read(&v); }
};

template <class T> void writeCurvePoint(Ext::StreamSerialiser& s, const InterpCurvePoint<T>& point)
{
    using Storage = SimpleTrackStorage<T>;
    s.writeData(&point.time, sizeof(float), 1);
    Storage::writeRaw(s, point.value);
    Storage::writeRaw(s, point.inTangent);
    Storage::writeRaw(s, point.outTangent);
    const std::uint8_t tail[4] = {point.mode, 0, 0, 0};
    s.writeData(tail, 1, Storage::kPointSize - 4 - 3 * Storage::kValueSize);
}

template <class T> void readCurvePoint(Ext::StreamSerialiser& s, InterpCurvePoint<T>& point)
{
    using Storage = SimpleTrackStorage<T>;
    s.readData(&point.time, sizeof(float), 1);
    Storage::readRaw(s, point.value);
    Storage::readRaw(s, point.inTangent);
    Storage::readRaw(s, point.outTangent);
    std::uint8_t tail[4] = {};
    s.readData(tail, 1, Storage::kPointSize - 4 - 3 * Storage::kValueSize);
    point.mode = tail[0];
}
} // namespace Ogre
