#include "engine/core/xml/XMLSerializer.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/memory/EngineMemory.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreStringConverter.h>
#include <OgreVector.h>

#include <tinyxml.h>

#include <cstring>

namespace Ogre
{
XMLSerializer::XMLSerializer() = default;

XMLSerializer::~XMLSerializer() = default;

bool XMLSerializer::openXML(const Ext::DataStreamPtr& stream)
{
    mDocument = std::make_shared<TiXmlDocument>();
    stream->seek(0);
    const std::size_t size = stream->size();
    char* buffer = static_cast<char*>(engineMalloc(size + 1));
    if (!buffer)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "打开XML文件失败:" + stream->getName().toString() + " out of memory", "XMLSerializer::openXML");
    std::memset(buffer, 0, size + 1);
    stream->read(buffer, size);
    mDocument->Parse(buffer, nullptr, TIXML_DEFAULT_ENCODING);
    engineFree(buffer);
    if (mDocument->Error())
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "打开XML文件失败:" + stream->getName().toString() + " " + mDocument->ErrorDesc() +
                          " ErrorID:" + std::to_string(mDocument->ErrorId()) +
                          " ErrorRow:" + std::to_string(mDocument->ErrorRow()) +
                          " ErrorCol:" + std::to_string(mDocument->ErrorCol()),
                      "XMLSerializer::openXML");
    return true;
}

bool XMLSerializer::createXML(const std::string& rootName)
{
    mDocument = std::make_shared<TiXmlDocument>();
    mDocument->LinkEndChild(new TiXmlElement(rootName.c_str()));
    return true;
}

bool XMLSerializer::saveXML(const std::string& fileName) const
{
    return mDocument && mDocument->SaveFile(fileName.c_str());
}

void XMLSerializer::closeXML()
{
    mDocument.reset();
}

TiXmlElement* XMLSerializer::getRootElement() const
{
    return mDocument ? mDocument->RootElement() : nullptr;
}

TiXmlElement* XMLSerializer::addChildElement(TiXmlElement* parent, const std::string& name)
{
    return parent->LinkEndChild(new TiXmlElement(name.c_str()))->ToElement();
}

std::string XMLSerializer::getAttribute(const TiXmlElement* element, const std::string& name)
{
    if (!element)
        return std::string();
    const char* value = element->Attribute(name.c_str());
    return value ? std::string(value) : std::string();
}

void XMLSerializer::setAttribute(TiXmlElement* element, const std::string& name, const std::string& value)
{
    element->SetAttribute(name.c_str(), value.c_str());
}

Vector3 XMLSerializer::readVector3(const TiXmlElement* element)
{
    return Vector3(StringConverter::parseReal(getAttribute(element, "x")),
                   StringConverter::parseReal(getAttribute(element, "y")),
                   StringConverter::parseReal(getAttribute(element, "z")));
}

Quaternion XMLSerializer::readQuaternion(const TiXmlElement* element)
{
    return Quaternion(StringConverter::parseReal(getAttribute(element, "w")),
                      StringConverter::parseReal(getAttribute(element, "x")),
                      StringConverter::parseReal(getAttribute(element, "y")),
                      StringConverter::parseReal(getAttribute(element, "z")));
}

ColourValue XMLSerializer::readColour(const TiXmlElement* element)
{
    const char* alpha = element ? element->Attribute("a") : nullptr;
    return ColourValue(StringConverter::parseReal(getAttribute(element, "r")),
                       StringConverter::parseReal(getAttribute(element, "g")),
                       StringConverter::parseReal(getAttribute(element, "b")),
                       alpha ? StringConverter::parseReal(alpha) : 1.0f);
}
} // namespace Ogre
