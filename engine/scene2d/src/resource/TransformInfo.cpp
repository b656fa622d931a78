#include "engine/scene2d/resource/TransformInfo.h"

#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/xml/XMLSerializer.h"

#include <OgreException.h>
#include <OgreStringConverter.h>

#include <tinyxml.h>

namespace Ogre
{
namespace
{
const char* const ROOT = "TransformInfo";
const char* const MATRIX = "Matrix";
} // namespace

bool writeTransformInfo(const Matrix3& matrix, const std::string& fileName)
{
    XMLSerializer xml;
    xml.createXML(ROOT);
    TiXmlElement* root = xml.getRootElement();
    XMLSerializer::setAttribute(root, "Version", "1");
    XMLSerializer::setAttribute(XMLSerializer::addChildElement(root, MATRIX), "matrix",
                                StringConverter::toString(matrix));
    if (xml.saveXML(fileName))
        return true;
    engineLog(ENGINE_LOG_ERROR, "[2D] cannot write the transform file " + fileName);
    return false;
}

void readTransformInfo(const Ext::DataStreamPtr& stream, Matrix3& matrix)
{
    if (!stream)
        return;
    XMLSerializer xml;
    try
    {
        xml.openXML(stream);
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] transform file refused: " + error.getDescription());
        return;
    }
    TiXmlElement* root = xml.getRootElement();
    if (!root || root->ValueStr() != ROOT)
        root = xml.getDocument()->FirstChildElement(ROOT);
    TiXmlElement* element = root ? root->FirstChildElement(MATRIX) : nullptr;
    if (!element)
        return;
    matrix = StringConverter::parseMatrix3(XMLSerializer::getAttribute(element, "matrix"), Matrix3::IDENTITY);
}

void readTransformInfo(const std::string& fileName, Matrix3& matrix)
{
    BaseResourceGroupManager* files = BaseResourceGroupManager::getSingletonPtr();
    if (!files || !files->resourceExists(fileName))
        return;
    Ext::DataStreamPtr stream;
    try
    {
        stream = files->openResource(fileName);
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR,
                  "[2D] cannot open the transform file " + fileName + ": " + error.getDescription());
        return;
    }
    readTransformInfo(stream, matrix);
    stream->close();
}

void resetTransformMatrix(Matrix3& matrix)
{
    matrix = Matrix3::IDENTITY;
}
} // namespace Ogre
