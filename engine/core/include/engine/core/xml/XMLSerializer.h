#pragma once
#include "engine/core/stream/DataStream.h"

#include <OgrePrerequisites.h>

#include <memory>
#include <string>

class TiXmlDocument;
class TiXmlElement;

namespace Ogre
{
// One in-memory XML document (TinyXML) for the engine's serializers. Callers walk and
// change the document through TinyXML; this class opens, creates and saves it and reads
// and writes attributes.
class XMLSerializer
{
public:
    XMLSerializer();
    virtual ~XMLSerializer();

    // Replaces the document with one parsed from the whole stream. A parse error raises
    // InvalidParametersException "打开XML文件失败:..." and keeps the failed document.
    bool openXML(const Ext::DataStreamPtr& stream);
    // Replaces the document with one holding a root element of that name.
    bool createXML(const std::string& rootName);
    // False without a document, else whether the file was written.
    bool saveXML(const std::string& fileName) const;
    void closeXML();

    TiXmlDocument* getDocument() const { return mDocument.get(); }
    TiXmlElement* getRootElement() const;

    // Appends a new last child of that name and returns it.
    static TiXmlElement* addChildElement(TiXmlElement* parent, const std::string& name);
    // The empty string for a null element, a missing attribute or a null value.
    static std::string getAttribute(const TiXmlElement* element, const std::string& name);
    static void setAttribute(TiXmlElement* element, const std::string& name, const std::string& value);
    // Numbers through OGRE's real parser, so a missing attribute reads as 0; alpha is 1
    // when "a" is missing.
    static Vector3 readVector3(const TiXmlElement* element);
    static Quaternion readQuaternion(const TiXmlElement* element);
    static ColourValue readColour(const TiXmlElement* element);

private:
    std::shared_ptr<TiXmlDocument> mDocument;
};
} // namespace Ogre
