#pragma once
// Helpers shared by the tests of the property kinds, containers, dynamic objects and
// property paths.
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/property/IPropertyNotifier.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace PropertyTest
{
// A memory stream written through one serialiser and read back through another, both
// without the stream header, so the bytes are exactly what the properties write.
class MemorySerialiser
{
public:
    Ogre::Ext::StreamSerialiser& writer()
    {
        if (!m_writer)
            m_writer = std::make_unique<Ogre::Ext::StreamSerialiser>(m_data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE,
                                                                     false);
        return *m_writer;
    }
    Ogre::Ext::StreamSerialiser& reader()
    {
        m_writer.reset();
        m_data->seek(0);
        m_reader = std::make_unique<Ogre::Ext::StreamSerialiser>(m_data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE,
                                                                 false);
        return *m_reader;
    }
    std::vector<std::uint8_t> bytes()
    {
        const std::size_t position = m_data->tell();
        std::vector<std::uint8_t> out(position);
        m_data->seek(0);
        m_data->read(out.data(), out.size());
        m_data->seek(position);
        return out;
    }
    bool atEnd() { return m_data->eof(); }

private:
    Ogre::Ext::DataStreamPtr m_data{new Ogre::DynamicMemoryDataStream(256)};
    std::unique_ptr<Ogre::Ext::StreamSerialiser> m_writer;
    std::unique_ptr<Ogre::Ext::StreamSerialiser> m_reader;
};

// Counts the changes it hears of; made in engine memory, where properties free notifiers.
struct CountingNotifier : Ogre::IPropertyNotifier
{
    std::vector<Ogre::Property*>* heard;
    explicit CountingNotifier(std::vector<Ogre::Property*>* log) : heard(log) {}
    void propertyChanged(Ogre::OgreObject*, Ogre::Property* property) override { heard->push_back(property); }

    static CountingNotifier* create(std::vector<Ogre::Property*>* log)
    {
        return ::new (Ogre::engineMalloc(sizeof(CountingNotifier))) CountingNotifier(log);
    }
};

template <class T>
std::vector<std::uint8_t> bytesOf(const T& value)
{
    std::vector<std::uint8_t> out(sizeof(T));
    std::memcpy(out.data(), &value, sizeof(T));
    return out;
}
} // namespace PropertyTest
