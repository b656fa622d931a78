#pragma once
#include "engine/canvas/font/ILogicalFont.h"
#include "engine/canvas/font/IPhysicalFont.h"
#include "engine/core/stream/DataStream.h"

#include <map>

namespace Ogre
{
class IFontTextureFactory;
class LogicalFontInfo;

// The engine's one font system: physical and logical fonts, font-texture factories and
// the glyph pages.
class IFontSystem : public Ext::GeneralAllocatedObject
{
public:
    using PhysicalFontMap = std::map<TOgreName, PhysicalFontPtr>;
    using LogicalFontMap = std::map<TOgreName, LogicalFontPtr>;
    using FactoryMap = std::map<TOgreName, IFontTextureFactory*>;

    IFontSystem();
    virtual ~IFontSystem();
    IFontSystem(const IFontSystem&) = delete;
    IFontSystem& operator=(const IFontSystem&) = delete;

    // Null when none exists.
    static IFontSystem* getSingleton() { return msSingleton; }

    virtual PhysicalFontPtr createPhysicalFont(const TOgreName& name, const Ext::DataStreamPtr& stream) = 0;
    virtual PhysicalFontPtr loadPhysicalFont(const TOgreName& name, const std::string& fileName) = 0;
    virtual void removePhysicalFont(const PhysicalFontPtr& font) = 0;
    virtual PhysicalFontPtr getPhysicalFont(const TOgreName& name) const = 0;
    virtual const PhysicalFontMap& getPhysicalFonts() const = 0;
    // Takes ownership; a name already registered raises ItemIdentityException.
    virtual void addFontTextureFactory(IFontTextureFactory* factory) = 0;
    virtual void removeFontTextureFactoryByName(const TOgreName& name) = 0;
    virtual void removeFontTextureFactory(IFontTextureFactory* factory) = 0;
    virtual IFontTextureFactory* getFontTextureFactory(const TOgreName& name) const = 0;
    virtual void setCurrentFontTextureFactory(const TOgreName& name) = 0;
    virtual const TOgreName& getCurrentFontTextureFactory() const = 0;
    virtual const FactoryMap& getFontTextureFactories() const = 0;
    virtual LogicalFontPtr createLogicalFont(const LogicalFontInfo& info) = 0;
    virtual LogicalFontPtr getLogicalFont(const TOgreName& name) const = 0;
    virtual void releaseLogicalFont(const LogicalFontPtr& font) = 0;
    virtual const LogicalFontMap& getLogicalFonts() const = 0;
    virtual void updateFontTextures() = 0;
    virtual void notifyFontBuffers() = 0;
    virtual CharRenderablePtr allocateCharRenderable(std::int16_t width, std::int16_t height) = 0;

private:
    static IFontSystem* msSingleton;
};
} // namespace Ogre
