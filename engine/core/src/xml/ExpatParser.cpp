#include "engine/core/xml/ExpatParser.h"

#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/memory/FMalloc.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/xml/XMLAttributes.h"
#include "engine/core/xml/XMLHandler.h"

#include <expat.h>

#include <cstdint>

namespace Ogre
{
namespace
{
// expat is built here with UTF-8 XML_Char; the engine's events carry UTF-16.
std::u16string toUtf16(const XML_Char* text, std::size_t length)
{
    std::u16string out;
    out.reserve(length);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < length)
    {
        const unsigned char lead = bytes[i];
        std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t point = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        if (extra != 0 && i + extra >= length)
            break; // expat hands out whole characters; never read past the text
        for (std::size_t k = 1; k <= extra; ++k)
            point = (point << 6) | (bytes[i + k] & 0x3F);
        i += extra + 1;
        if (point >= 0x10000)
        {
            point -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (point >> 10));
            out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
        else
            out += static_cast<char16_t>(point);
    }
    return out;
}

std::u16string toUtf16(const XML_Char* text)
{
    std::size_t length = 0;
    while (text[length])
        ++length;
    return toUtf16(text, length);
}

void onStart(void* user, const XML_Char* name, const XML_Char** attributes)
{
    XMLAttributes block;
    for (std::size_t i = 0; attributes[i]; i += 2)
        block.add(toUtf16(attributes[i]), toUtf16(attributes[i + 1]));
    static_cast<XMLHandler*>(user)->elementStart(toUtf16(name), block);
}

void onEnd(void* user, const XML_Char* name)
{
    static_cast<XMLHandler*>(user)->elementEnd(toUtf16(name));
}

void onText(void* user, const XML_Char* text, int length)
{
    static_cast<XMLHandler*>(user)->text(toUtf16(text, static_cast<std::size_t>(length)));
}

void ignoreStart(void*, const XML_Char*, const XML_Char**) {}
void ignoreEnd(void*, const XML_Char*) {}
void ignoreText(void*, const XML_Char*, int) {}

void* xmlMalloc(size_t size)
{
    return engineMalloc(size);
}

void* xmlRealloc(void* block, size_t size)
{
    return getEngineAllocator()->realloc(block, size);
}

void xmlFree(void* block)
{
    if (block)
        engineFree(block);
}

const XML_Memory_Handling_Suite s_memory = {xmlMalloc, xmlRealloc, xmlFree};

// Owns one parser for the length of a parse.
class ParserHolder
{
public:
    ParserHolder() : mParser(XML_ParserCreate_MM(nullptr, &s_memory, nullptr)) {}
    ~ParserHolder()
    {
        if (mParser)
            XML_ParserFree(mParser);
    }
    ParserHolder(const ParserHolder&) = delete;
    ParserHolder& operator=(const ParserHolder&) = delete;

    XML_Parser get() const { return mParser; }

    void setCallbacks(XMLHandler* handler)
    {
        XML_SetUserData(mParser, handler);
        if (handler)
        {
            XML_SetElementHandler(mParser, onStart, onEnd);
            XML_SetCharacterDataHandler(mParser, onText);
        }
        else
        {
            XML_SetElementHandler(mParser, ignoreStart, ignoreEnd);
            XML_SetCharacterDataHandler(mParser, ignoreText);
        }
    }

    // Logs where the document went wrong; the exception itself carries no text.
    void logError(const char* operation) const
    {
        engineLog(ENGINE_LOG_ERROR,
                  std::string(operation) + " - " + XML_ErrorString(XML_GetErrorCode(mParser)) + " at line " +
                      std::to_string(XML_GetCurrentLineNumber(mParser)) + ", column " +
                      std::to_string(XML_GetCurrentColumnNumber(mParser)));
    }

private:
    XML_Parser mParser;
};

bool parsePiece(XML_Parser parser, const void* bytes, std::size_t length, bool final)
{
    return XML_Parse(parser, static_cast<const char*>(bytes), static_cast<int>(length), final ? 1 : 0) ==
           XML_STATUS_OK;
}
} // namespace

void ExpatParser::parseXMLFile(XMLHandler& handler, const std::string& fileName)
{
    BaseResourceGroupManager* manager = BaseResourceGroupManager::getSingletonPtr();
    if (!manager)
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "No resource group manager to open '" + fileName + "'", "ExpatParser::parseXMLFile");
    parseXMLFile(handler, manager->openResource(fileName));
}

void ExpatParser::parseXMLFile(XMLHandler& handler, const Ext::DataStreamPtr& stream)
{
    ParserHolder parser;
    if (!parser.get())
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "ExpatParser::parseXMLFile - Unable to create a new Expat Parser", "ExpatParser::parseXMLFile");
    parser.setCallbacks(&handler);

    Ext::DataStreamPtr memory = stream;
    if (!stream->isInMemory() || !stream->getMemoryPtr())
        memory.reset(new Ext::MemoryDataStream(stream->getName(), *stream));
    if (memory->size() > static_cast<std::size_t>(INT32_MAX))
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "", "ExpatParser::parseXMLFile");
    static const char empty = 0;
    const void* data = memory->getMemoryPtr() ? static_cast<const void*>(memory->getMemoryPtr()) : &empty;
    if (!parsePiece(parser.get(), data, memory->size(), true))
    {
        parser.logError("ExpatParser::parseXMLFile");
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "", "ExpatParser::parseXMLFile");
    }
}

void ExpatParser::parseXMLString(XMLHandler& handler, const std::u16string& text)
{
    ParserHolder parser;
    if (!parser.get())
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "ExpatParser::parseXMLString - Unable to create a new Expat Parser",
                      "ExpatParser::parseXMLString");
    // The wrapping element in UTF-16 also makes expat read the rest as UTF-16.
    static const char16_t open[] = u"<root>";
    static const char16_t close[] = u"</root>"; // with its zero unit: 16 bytes
    parser.setCallbacks(nullptr);
    parsePiece(parser.get(), open, 6 * sizeof(char16_t), false);

    parser.setCallbacks(&handler);
    if (text.size() > static_cast<std::size_t>(INT32_MAX / 2) ||
        !parsePiece(parser.get(), text.data(), text.size() * sizeof(char16_t), false))
    {
        parser.logError("ExpatParser::parseXMLString");
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "", "ExpatParser::parseXMLString");
    }

    parser.setCallbacks(nullptr);
    parsePiece(parser.get(), close, sizeof(close), true);
}
} // namespace Ogre
