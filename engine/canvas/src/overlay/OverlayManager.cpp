#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/render/material/MaterialManagerSettings.h"

#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/overlay/OverlayElementFactory.h"
#include "engine/canvas/overlay/OverlayResource.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/property/Property.h"
#include "engine/core/property/PropertySet.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreStringConverter.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <memory>

namespace Ogre
{
OverlayManager* OverlayManager::msSingleton = nullptr;

namespace
{
bool startsWith(const String& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool isSkipped(const String& line)
{
    return line.empty() || startsWith(line, "//");
}

// The first word, lower-cased, and the rest of the line.
std::pair<String, String> splitAttribute(const String& line)
{
    std::vector<String> parts = StringUtil::split(line, "\t ", 1);
    String name = parts.empty() ? String() : parts[0];
    StringUtil::toLowerCase(name);
    return {name, parts.size() > 1 ? parts[1] : String()};
}
} // namespace

OverlayManager::OverlayManager()
{
    msSingleton = this;
    setResourceType(TOgreName("Overlay"));
    mLoadOrder = 1100.0f;
    mScriptPatterns.push_back("*.overlay");
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
    {
        groups->_registerScriptLoader(this);
        registerWithGroupManager();
    }
    OgreObject::registerOgreFactory(OverlayResource::getStaticClassInfo(), this);
}

OverlayManager::~OverlayManager()
{
    destroyAllOverlays();
    for (auto& entry : mFactories)
        OgreObject::destroyFactory(entry.second->getElementClassInfo());
    mFactories.clear();
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
        groups->_unregisterScriptLoader(this);
    OgreObject::unregisterOgreFactory(OverlayResource::getStaticClassInfo());
    mLoadedScripts.clear();
    // The templates go with the resource tables.
    removeAll();
    if (msSingleton == this)
        msSingleton = nullptr;
}

OverlayManager& OverlayManager::getSingleton()
{
    assert(msSingleton);
    return *msSingleton;
}

Ext::Resource* OverlayManager::createImpl(const TOgreName& name, ResourceHandle handle, bool isManual,
                                          ManualResourceLoader* loader, const NameValuePairList*)
{
    return new OverlayResource(this, name, handle, isManual, loader);
}

OgreObject* OverlayManager::createInstance(const TOgreName& name)
{
    return new OverlayResource(this, name, getNextHandle());
}

void OverlayManager::destroyInstance(OgreObject* object)
{
    delete object;
}

// Live overlays.

Overlay* OverlayManager::createOverlay(const TOgreName& name)
{
    if (mOverlays.count(name))
        OGRE_EXCEPT(Exception::ERR_DUPLICATE_ITEM, "Overlay with name '" + name.toString() + "' already exists!",
                    "OverlayManager::createOverlay");
    Overlay* overlay = new Overlay(name);
    mOverlays.emplace(name, overlay);
    return overlay;
}

Overlay* OverlayManager::createOverlayFromTemplate(const TOgreName& templateName, const TOgreName& name)
{
    if (mOverlays.count(name))
        OGRE_EXCEPT(Exception::ERR_DUPLICATE_ITEM, "Overlay with name '" + name.toString() + "' already exists!",
                    "OverlayManager::createOverlayFromTemplate");
    ResourcePtr resource = Ext::ResourceManager::getByName(templateName);
    auto* overlayTemplate = dynamic_cast<OverlayResource*>(resource.get());
    if (!overlayTemplate || !overlayTemplate->getPrototype())
        OGRE_EXCEPT(Exception::ERR_ITEM_NOT_FOUND, "找不到Overlay模板 " + templateName.toString(),
                    "OverlayManager::createOverlayFromTemplate");
    OgreObject* copy = overlayTemplate->getPrototype()->clone();
    Overlay* overlay = Overlay::castFrom(copy);
    if (!overlay)
    {
        delete copy;
        OGRE_EXCEPT(Exception::ERR_INTERNAL_ERROR, "Overlay template " + templateName.toString() + " cannot be copied",
                    "OverlayManager::createOverlayFromTemplate");
    }
    overlay->setName(name);
    mOverlays.emplace(name, overlay);
    return overlay;
}

Overlay* OverlayManager::getByName(const TOgreName& name) const
{
    auto it = mOverlays.find(name);
    return it == mOverlays.end() ? nullptr : it->second;
}

void OverlayManager::destroy(Overlay* overlay)
{
    for (auto it = mOverlays.begin(); it != mOverlays.end(); ++it)
    {
        if (it->second == overlay)
        {
            mOverlays.erase(it);
            delete overlay;
            return;
        }
    }
    OGRE_EXCEPT(Exception::ERR_ITEM_NOT_FOUND, "Overlay not found.", "OverlayManager::destroy");
}

void OverlayManager::destroy(const TOgreName& name)
{
    auto it = mOverlays.find(name);
    if (it == mOverlays.end())
        OGRE_EXCEPT(Exception::ERR_ITEM_NOT_FOUND, "Overlay with name '" + name.toString() + "' not found.",
                    "OverlayManager::destroy");
    Overlay* overlay = it->second;
    mOverlays.erase(it);
    delete overlay;
}

void OverlayManager::destroyAllOverlays()
{
    for (auto& entry : mOverlays)
        delete entry.second;
    mOverlays.clear();
    mLoadedScripts.clear();
}

OverlayElement* OverlayManager::createOverlayElement(const TOgreName& typeName, const TOgreName& name)
{
    auto it = mFactories.find(typeName);
    if (it == mFactories.end())
        OGRE_EXCEPT(Exception::ERR_ITEM_NOT_FOUND, "Cannot locate factory for element type " + typeName.toString(),
                    "OverlayManager::createOverlayElement");
    return it->second->createElement(name);
}

void OverlayManager::addElementFactory(OverlayElementFactory* factory)
{
    mFactories[factory->getTypeName()] = factory;
}

// Scripts.

String OverlayManager::readLine(DataStreamPtr& stream)
{
    return stream->getLine(true);
}

void OverlayManager::skipToNextOpenBrace(DataStreamPtr& stream)
{
    while (!stream->eof())
        if (readLine(stream) == "{")
            return;
}

void OverlayManager::skipToNextCloseBrace(DataStreamPtr& stream)
{
    while (!stream->eof())
        if (readLine(stream) == "}")
            return;
}

void OverlayManager::parseScript(DataStreamPtr& stream, const String&)
{
    parseScript(stream, 0);
}

void OverlayManager::parseScript(DataStreamPtr& stream, int depth)
{
    const String streamName = stream->getName();
    const TOgreName scriptName = streamName.empty() ? TOgreName() : TOgreName(streamName);
    if (!streamName.empty())
    {
        if (mLoadedScripts.count(scriptName))
        {
            engineLog(ENGINE_LOG_NORMAL,
                      "Skipping loading overlay include: '" + streamName + " as it is already loaded.");
            return;
        }
        // Counted before it is read: a script that includes itself, or a cycle of them,
        // meets the skip above.
        mLoadedScripts.insert(scriptName);
    }
    Overlay* current = nullptr;
    while (!stream->eof())
    {
        const String line = readLine(stream);
        if (isSkipped(line))
            continue;
        if (startsWith(line, "#include"))
        {
            std::vector<String> pieces = StringUtil::split(line, "\t\n ()<>");
            if (pieces.size() < 2)
            {
                engineLog(ENGINE_LOG_NORMAL, "Bad overlay include line: '" + line + "'");
                continue;
            }
            if (depth >= MAX_NESTING)
            {
                engineLog(ENGINE_LOG_NORMAL, "Overlay include nested too deeply: '" + line + "'");
                continue;
            }
            DataStreamPtr included = ResourceGroupManager::getSingleton().openResource(
                pieces[1], ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
            parseScript(included, depth + 1);
            continue;
        }
        const bool isTemplate = startsWith(line, "template");
        if (!current && !isTemplate)
        {
            ResourcePtr resource = create(TOgreName(line));
            auto* overlayTemplate = static_cast<OverlayResource*>(resource.get());
            overlayTemplate->setPrototype(new Overlay(TOgreName(line)));
            overlayTemplate->setOrigin(scriptName);
            skipToNextOpenBrace(stream);
            current = overlayTemplate->getPrototype();
            continue;
        }
        if (current && line == "}")
        {
            current = nullptr;
            continue;
        }
        if (!parseChildren(stream, line, current, isTemplate, nullptr, 0) && !isTemplate && current)
            parseAttrib(line, current);
    }
}

bool OverlayManager::parseChildren(DataStreamPtr& stream, const String& line, Overlay* overlay, bool isTemplate,
                                   OverlayElement* parent, int depth)
{
    std::vector<String> pieces = StringUtil::split(line, "\t\n ()");
    const std::size_t skip = isTemplate && !pieces.empty() && pieces[0] == "template" ? 1 : 0;
    if (pieces.size() <= skip)
        return false;
    const String& keyword = pieces[skip];
    if (!(keyword == "container" || (keyword == "element" && (isTemplate || parent))))
        return false;
    const std::size_t count = pieces.size();
    if (count == skip + 3 || (count == skip + 5 && pieces[skip + 3] == ":"))
    {
        skipToNextOpenBrace(stream);
        if (depth >= MAX_NESTING)
        {
            engineLog(ENGINE_LOG_NORMAL, "Overlay elements nested too deeply: '" + line + "'");
            skipToNextCloseBrace(stream);
            return true;
        }
        parseNewElement(stream, pieces[skip + 1], pieces[skip + 2], overlay, isTemplate, parent, depth + 1);
        return true;
    }
    // A line directly in an overlay (or in no overlay) has no parent element to name.
    String where;
    if (parent)
        where = parent->getClassInfo()->getName().toString() + " " + parent->getName().toString();
    else if (overlay)
        where = "Overlay " + overlay->getName().toString();
    else
        where = "(no parent)";
    const char* ending = count < skip + 3   ? ", expecting 'element type(name)'"
                         : count == skip + 5 ? ", expecting ':' for element inheritance"
                                             : ", expecting ':' templateName";
    engineLog(ENGINE_LOG_NORMAL, "Bad element/container line: '" + line + "' in " + where + ending);
    skipToNextCloseBrace(stream);
    return true;
}

void OverlayManager::parseNewElement(DataStreamPtr& stream, const String& typeName, const String& name,
                                     Overlay* overlay, bool isTemplate, OverlayElement* parent, int depth)
{
    std::unique_ptr<OverlayElement> element(createOverlayElement(TOgreName(typeName), TOgreName(name)));
    OverlayElement* created = element.get();
    if (parent)
    {
        parent->addChild(created);
        element.release();
    }
    else if (overlay)
    {
        overlay->addChild(created);
        element.release();
    }
    // Otherwise (a top-level template) it is freed once its body is read.
    while (!stream->eof())
    {
        const String line = readLine(stream);
        if (isSkipped(line))
            continue;
        if (line == "}")
            break;
        if (!parseChildren(stream, line, overlay, isTemplate, created, depth))
            parseElementAttrib(line, overlay, created);
    }
}

void OverlayManager::parseElementAttrib(const String& line, Overlay* overlay, OverlayElement* element)
{
    const std::pair<String, String> attribute = splitAttribute(line);
    PropertySet* set = element->getPropertySet();
    Property* property = set ? set->findProperty(TOgreName(attribute.first)) : nullptr;
    if (property)
    {
        property->fromString(attribute.second, static_cast<char*>(element->getPropertyBase()) + property->getOffset());
        return;
    }
    engineLog(ENGINE_LOG_NORMAL, "Bad element attribute line: '" + line + "' for element " +
                                     element->getName().toString() + " in overlay " +
                                     (overlay ? overlay->getName().toString() : String()));
}

void OverlayManager::parseAttrib(const String& line, Overlay* overlay)
{
    const std::pair<String, String> attribute = splitAttribute(line);
    if (attribute.first == "zorder")
    {
        overlay->_notifyZOrder(static_cast<std::uint16_t>(StringConverter::parseUnsignedInt(attribute.second)));
        return;
    }
    engineLog(ENGINE_LOG_NORMAL,
              "Bad overlay attribute line: '" + line + "' for overlay " + overlay->getName().toString());
}

// Debugging aids.

Overlay* OverlayManager::showDebugMaterial(const TOgreName& materialName, float left, float top, float width,
                                           float height, std::int32_t metricsMode)
{
    const TOgreName overlayName("DebugMaterial_" + materialName.toString());
    const TOgreName panelName("DebugMaterialPanel_" + materialName.toString());
    Overlay* overlay = getByName(overlayName);
    PanelOverlayElement* panel = nullptr;
    if (overlay)
    {
        panel = PanelOverlayElement::castFrom(overlay->getChild(panelName));
        if (!panel)
            OGRE_EXCEPT(Exception::ERR_ITEM_NOT_FOUND, "Child with name " + panelName.toString() + " not found.",
                        "OverlayManager::showDebugMaterial");
    }
    else
    {
        overlay = createOverlay(overlayName);
        panel = new PanelOverlayElement(panelName);
        overlay->addChild(panel);
    }
    panel->setMetricsMode(metricsMode);
    panel->setPosition(left, top);
    panel->setDimensions(width, height);
    panel->show();
    panel->setMaterialName(materialName);
    overlay->show();
    return overlay;
}

Overlay* OverlayManager::showDebugTexture(const TOgreName& textureName, float left, float top, float width,
                                          float height, std::int32_t metricsMode)
{
    const String materialName = "DebugTexture_" + textureName.toString();
    const String& group = Ext::ResourceManagerHelper::getGroup();
    MaterialManager& materials = MaterialManager::getSingleton();
    MaterialPtr material = materials.getByName(materialName, group);
    if (!material)
    {
        material = materials.create(materialName, group);
        Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setDepthCheckEnabled(false);
        pass->setDepthWriteEnabled(false);
        pass->setCullingMode(CULL_ANTICLOCKWISE);
        pass->setLightingEnabled(false);
        Ext::MaterialManagerSettings::createTextureUnit(*pass);
    }
    material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTextureName(textureName.toString(), TEX_TYPE_2D);
    return showDebugMaterial(TOgreName(materialName), left, top, width, height, metricsMode);
}
} // namespace Ogre
