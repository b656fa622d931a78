#include "engine/canvas/font/CanvasTextSteps.h"

#include "engine/canvas/font/Font.h"
#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/font/ImageFont.h"
#include "engine/canvas/font/LogicalFontInfo.h"
#include "engine/canvas/font/ResourceProviderOgre.h"
#include "engine/canvas/font/Text3DFactory.h"
#include "engine/canvas/font/TrueTypeFont.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/property/PropertySystem.h"

#include <OgreException.h>
#include <OgreRoot.h>

namespace Ogre
{
namespace
{
// Property sets the text steps define, in definition order; removed in reverse.
const char* const FONT_CLASSES[] = {"LogicalFontInfo", "Font", "ImageFont", "TrueTypeFont"};

FontManager* s_fontManager = nullptr;
Text3DFactory* s_text3DFactory = nullptr;
} // namespace

void CanvasTextSteps::defineFontClasses()
{
    if (!PropertySystem::getSingletonPtr())
    {
        engineLog(ENGINE_LOG_ERROR, "CanvasSystem: no property system, the font classes have no properties");
        return;
    }
    LogicalFontInfo::definePropertySet();
    Font::definePropertySet();
    ImageFont::definePropertySet();
    TrueTypeFont::definePropertySet();
}

void CanvasTextSteps::registerLogicalFontInfoFactory()
{
    if (!OgreObject::hasFactory(LogicalFontInfo::getStaticClassInfo()->getName()))
        OgreObject::registerOgreFactory(LogicalFontInfo::getStaticClassInfo(), new TObjectFactory<LogicalFontInfo>());
}

bool CanvasTextSteps::createFontSystem()
{
    return FreeTypeFontSystem::createInstance(new ResourceProviderOgre());
}

void CanvasTextSteps::createText3DFactory()
{
    Root* root = Root::getSingletonPtr();
    if (s_text3DFactory || !root)
        return;
    s_text3DFactory = new Text3DFactory();
    root->addMovableObjectFactory(s_text3DFactory);
}

void CanvasTextSteps::destroyText3DFactory()
{
    if (!s_text3DFactory)
        return;
    if (Root* root = Root::getSingletonPtr())
        root->removeMovableObjectFactory(s_text3DFactory);
    delete s_text3DFactory;
    s_text3DFactory = nullptr;
}

void CanvasTextSteps::createFontManager()
{
    if (!s_fontManager)
        s_fontManager = new FontManager();
}

void CanvasTextSteps::destroyFontManager()
{
    delete s_fontManager;
    s_fontManager = nullptr;
}

void CanvasTextSteps::destroyFontSystem()
{
    FreeTypeFontSystem::destroyInstance();
}

void CanvasTextSteps::unregisterLogicalFontInfoFactory()
{
    OgreObject::destroyFactory(LogicalFontInfo::getStaticClassInfo());
}

void CanvasTextSteps::removeFontClassDefinitions()
{
    PropertySystem* properties = PropertySystem::getSingletonPtr();
    if (!properties)
        return;
    for (auto it = std::rbegin(FONT_CLASSES); it != std::rend(FONT_CLASSES); ++it)
        if (properties->getPropertySet(TOgreName(*it)))
            properties->unregisterPropertySet(TOgreName(*it));
}
} // namespace Ogre
