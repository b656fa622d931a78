// The expat reader and its handler against arbitrary bytes: once as a document
// (expat finds the encoding) and once as a UTF-16 fragment; the handler asks every
// attribute for each of its conversions. An XML error raises an engine exception.
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/xml/ExpatParser.h"
#include "engine/core/xml/XMLAttributes.h"
#include "engine/core/xml/XMLHandler.h"

#include <OgreException.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
class ReadingHandler : public Ogre::XMLHandler
{
public:
    void elementStart(const std::u16string& element, const Ogre::XMLAttributes& attributes) override
    {
        ++depth;
        names += element.size();
        for (std::size_t i = 0; i < attributes.getCount(); ++i)
        {
            const std::u16string& name = attributes.getName(i);
            if (!attributes.exists(name) || attributes.getValue(name) != attributes.getValue(i))
                std::abort(); // a listed attribute must be found by its name
            attributes.getValueAsString(name);
            attributes.getValueAsInteger(name);
            attributes.getValueAsFloat(name);
            try
            {
                attributes.getValueAsBool(name);
            }
            catch (const Ogre::Exception&)
            {
            }
        }
    }
    void elementEnd(const std::u16string& element) override
    {
        --depth;
        names += element.size();
    }
    void text(const std::u16string& text) override { names += text.size(); }

    long depth = 0;
    std::size_t names = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        auto* bytes = static_cast<std::uint8_t*>(Ogre::engineMalloc(size ? size : 1));
        if (size)
            std::memcpy(bytes, data, size);
        Ogre::Ext::DataStreamPtr stream(new Ogre::Ext::MemoryDataStream(bytes, size, true, true));
        ReadingHandler handler;
        try
        {
            Ogre::ExpatParser::parseXMLFile(handler, stream);
        }
        catch (const Ogre::Exception&)
        {
        }
    }
    std::u16string fragment(size / 2, u'\0');
    if (!fragment.empty())
        std::memcpy(&fragment[0], data, fragment.size() * 2);
    ReadingHandler handler;
    try
    {
        Ogre::ExpatParser::parseXMLString(handler, fragment);
    }
    catch (const Ogre::Exception&)
    {
    }
    return 0;
}
