#pragma once
#include "engine/canvas/font/FreeTypeFontBuffer.h"
#include "engine/canvas/font/FreeTypeForward.h"
#include "engine/canvas/font/IFontSystem.h"

#include <list>
#include <memory>

namespace Ogre
{
class IResourceProvider;
class FreeTypeLibrary;

// The font system on FreeType, whose memory goes through the engine allocator.
class FreeTypeFontSystem : public IFontSystem
{
public:
    using FontBufferList = std::list<FontBufferPtr>;

    // Glyph pages: 512 x 512 in PF_A4R4G4B4 with a gap of 1 after every glyph.
    static constexpr std::int16_t PAGE_SIZE = 512;
    static constexpr std::int16_t PAGE_GAP = 1;

    FreeTypeFontSystem();
    ~FreeTypeFontSystem() override;

    // Makes and initialises the one instance with the provider. With an instance
    // present the provider is deleted and the answer is true.
    static bool createInstance(IResourceProvider* provider);
    static void destroyInstance();
    static FreeTypeFontSystem* getInstance() { return msInstance; }

    bool initialise(IResourceProvider* provider);
    bool initFreeType();
    void shutdown();
    bool isInitialised() const { return mInitialised; }
    FT_LibraryRec_* getLibrary() const;
    // The library for a holder of faces or strokers, which must outlive the system's own.
    const std::shared_ptr<FreeTypeLibrary>& getLibraryHandle() const { return mLibrary; }
    FontBufferPtr createFontBuffer();
    void setTexturesDirty() { mTexturesDirty = true; }
    bool isTexturesDirty() const { return mTexturesDirty; }
    const FontBufferList& getFontBuffers() const { return mFontBuffers; }
    IResourceProvider* getResourceProvider() const { return mProvider; }

    PhysicalFontPtr createPhysicalFont(const TOgreName& name, const Ext::DataStreamPtr& stream) override;
    PhysicalFontPtr loadPhysicalFont(const TOgreName& name, const std::string& fileName) override;
    void removePhysicalFont(const PhysicalFontPtr& font) override;
    PhysicalFontPtr getPhysicalFont(const TOgreName& name) const override;
    const PhysicalFontMap& getPhysicalFonts() const override { return mPhysicalFonts; }
    void addFontTextureFactory(IFontTextureFactory* factory) override;
    void removeFontTextureFactoryByName(const TOgreName& name) override;
    void removeFontTextureFactory(IFontTextureFactory* factory) override;
    IFontTextureFactory* getFontTextureFactory(const TOgreName& name) const override;
    void setCurrentFontTextureFactory(const TOgreName& name) override;
    const TOgreName& getCurrentFontTextureFactory() const override { return mCurrentFactory; }
    const FactoryMap& getFontTextureFactories() const override { return mFactories; }
    LogicalFontPtr createLogicalFont(const LogicalFontInfo& info) override;
    LogicalFontPtr getLogicalFont(const TOgreName& name) const override;
    void releaseLogicalFont(const LogicalFontPtr& font) override;
    const LogicalFontMap& getLogicalFonts() const override { return mLogicalFonts; }
    void updateFontTextures() override;
    void notifyFontBuffers() override;
    // Empty for a rectangle no page can hold (wider or taller than a page less its gaps).
    CharRenderablePtr allocateCharRenderable(std::int16_t width, std::int16_t height) override;

private:
    static FreeTypeFontSystem* msInstance;

    bool mInitialised = false;
    bool mTexturesDirty = true;
    std::shared_ptr<FreeTypeLibrary> mLibrary;
    IResourceProvider* mProvider = nullptr;
    PhysicalFontMap mPhysicalFonts;
    LogicalFontMap mLogicalFonts;
    FactoryMap mFactories;
    FontBufferList mFontBuffers;
    TOgreName mCurrentFactory;
};
} // namespace Ogre
