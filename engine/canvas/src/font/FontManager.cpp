#include "engine/canvas/font/FontManager.h"

#include "engine/canvas/font/ImageFont.h"
#include "engine/canvas/font/TrueTypeFont.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/property/Property.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"

#include <OgreResourceGroupManager.h>
#include <OgreStringConverter.h>

namespace Ogre
{
FontManager* FontManager::msSingleton = nullptr;

namespace
{
bool isSkipped(const String& line)
{
    return line.empty() || line.compare(0, 2, "//") == 0;
}

// The first word and the rest of the line (inner blanks kept).
std::pair<String, String> splitOnce(const String& line)
{
    const std::size_t end = line.find_first_of(" \t\n");
    if (end == String::npos)
        return {line, String()};
    const std::size_t rest = line.find_first_not_of(" \t\n", end);
    return {line.substr(0, end), rest == String::npos ? String() : line.substr(rest)};
}

// Sets a property of the set (or its bases) from text on the object at base; false when
// the set has no property of that name.
bool setFromText(const PropertySet* set, const String& name, const String& value, void* base)
{
    Property* property = set ? set->findProperty(TOgreName(name)) : nullptr;
    if (!property)
        return false;
    property->fromString(value, static_cast<char*>(base) + property->getOffset());
    return true;
}
} // namespace

FontManager::FontManager()
{
    msSingleton = this;
    setResourceType(TOgreName("Font"));
    mLoadOrder = 200.0f;
    mScriptPatterns.push_back("*.fontdef");
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
    {
        groups->_registerScriptLoader(this);
        registerWithGroupManager();
    }
}

FontManager::~FontManager()
{
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
        groups->_unregisterScriptLoader(this);
    removeAll();
    if (msSingleton == this)
        msSingleton = nullptr;
}

Font::FontPtr FontManager::getFont(const TOgreName& name)
{
    return std::static_pointer_cast<Font>(getByName(name));
}

Ext::Resource* FontManager::createImpl(const TOgreName& name, ResourceHandle handle, bool, ManualResourceLoader*,
                                       const NameValuePairList* params)
{
    const auto type = params ? params->find("type") : NameValuePairList::const_iterator();
    if (params && type != params->end())
    {
        if (type->second == "truetype")
            return new TrueTypeFont(this, name, handle);
        if (type->second == "image")
            return new ImageFont(this, name, handle);
    }
    ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM, "type参数错误，正在创建字体: " + name.toString(),
                  "FontManager::createImpl");
}

void FontManager::parseScript(DataStreamPtr& stream, const String&)
{
    Font::FontPtr font;
    String pendingName;
    bool hasName = false;
    while (stream && !stream->eof())
    {
        const String line = stream->getLine(true);
        if (isSkipped(line))
            continue;
        if (!hasName)
        {
            pendingName = line;
            hasName = true;
            stream->skipLine("{");
            continue;
        }
        if (!font)
        {
            const auto parts = splitOnce(line);
            if (parts.first == "type" && !parts.second.empty())
            {
                NameValuePairList params{{"type", parts.second}};
                font = std::static_pointer_cast<Font>(create(TOgreName(pendingName), false, nullptr, &params));
                if (font)
                    font->setOrigin(TOgreName(stream->getName()));
            }
            continue;
        }
        if (line == "}")
        {
            font.reset();
            hasName = false;
            continue;
        }
        parseAttribute(line, font.get());
    }
}

void FontManager::parseAttribute(const String& line, Font* font)
{
    const auto parts = splitOnce(line);
    if (parts.second.empty())
        return;
    PropertySystem* properties = PropertySystem::getSingletonPtr();
    const PropertySet* fontSet = font->getPropertySet();
    if (setFromText(fontSet, parts.first, parts.second, font->getPropertyBase()))
        return;
    if (auto* trueType = TrueTypeFont::castFrom(static_cast<OgreObject*>(font)))
    {
        LogicalFontInfo& info = trueType->getFontInfo();
        const PropertySet* infoSet = properties ? properties->getPropertySet(TOgreName("LogicalFontInfo")) : nullptr;
        if (setFromText(infoSet, parts.first, parts.second, info.getPropertyBase()))
            return;
        if (parts.first == "source")
            info.fontFamilyName = TOgreName(parts.second);
        else if (parts.first == "size")
        {
            const Vector2 size = StringConverter::parseVector2("0 " + parts.second);
            info.fontSize = size;
        }
        else
            engineLog(ENGINE_LOG_CRITICAL,
                      "解析字体" + font->getOriginName().toString() + "时不认识此属性" + line);
        return;
    }
    if (auto* image = ImageFont::castFrom(static_cast<OgreObject*>(font)))
    {
        if (parts.first == "glyph" && !image->addGlyphLine(parts.second))
            engineLog(ENGINE_LOG_NORMAL, "Bad attribute line: " + line + " in font " + font->getName().toString());
    }
}
} // namespace Ogre
