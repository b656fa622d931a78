#pragma once
#include "engine/core/stream/DataStream.h"

#include <string>

namespace Ogre
{
class XMLHandler;

// Runs expat over a file, a stream or a UTF-16 fragment and hands the elements and
// text to a handler as UTF-16. Each call makes and frees its own parser, so parses on
// different threads do not meet. An XML error raises InternalErrorException.
class ExpatParser
{
public:
    // Opens the file through the base resource group manager.
    static void parseXMLFile(XMLHandler& handler, const std::string& fileName);
    // Parses the whole stream as one document; expat detects its encoding.
    static void parseXMLFile(XMLHandler& handler, const Ext::DataStreamPtr& stream);
    // Parses a fragment that may hold several top-level elements and text between them.
    // A fragment that leaves an element open reports its start and raises nothing.
    static void parseXMLString(XMLHandler& handler, const std::u16string& text);
};
} // namespace Ogre
