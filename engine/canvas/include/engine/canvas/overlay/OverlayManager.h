#pragma once
#include "engine/core/object/ObjectFactory.h"
#include "engine/render/resource/ResourceManager.h"

#include <OgreDataStream.h>

#include <map>
#include <set>

namespace Ogre
{
class Overlay;
class OverlayElement;
class OverlayElementFactory;

// The one registry of overlays: live overlays by name, overlay templates (resources of
// type "Overlay" read from "*.overlay" scripts), element factories by type, and the
// scripts already read. Also the object factory of OverlayResource.
class OverlayManager : public Ext::ResourceManager, public ObjectFactory
{
public:
    using OverlayMap = std::map<TOgreName, Overlay*>;
    using FactoryMap = std::map<TOgreName, OverlayElementFactory*>;

    // Nested "#include" and element lines deeper than this are refused.
    static constexpr int MAX_NESTING = 64;

    OverlayManager();
    // Destroys the live overlays and the element factories.
    ~OverlayManager() override;

    static OverlayManager& getSingleton();
    static OverlayManager* getSingletonPtr() { return msSingleton; }

    const StringVector& getScriptPatterns() const override { return mScriptPatterns; }
    // Never throws for a bad line: it logs it and goes on.
    void parseScript(DataStreamPtr& stream, const String& groupName) override;
    Real getLoadingOrder() const override { return mLoadOrder; }

    Overlay* createOverlay(const TOgreName& name);
    Overlay* createOverlayFromTemplate(const TOgreName& templateName, const TOgreName& name);
    Overlay* getByName(const TOgreName& name) const;
    void destroy(Overlay* overlay);
    void destroy(const TOgreName& name);
    // Also forgets the scripts read, so they can be read again.
    void destroyAllOverlays();
    const OverlayMap& getOverlays() const { return mOverlays; }
    OverlayElement* createOverlayElement(const TOgreName& typeName, const TOgreName& name);
    void addElementFactory(OverlayElementFactory* factory);
    const FactoryMap& getElementFactories() const { return mFactories; }
    bool isScriptLoaded(const TOgreName& name) const { return mLoadedScripts.count(name) != 0; }

    Overlay* showDebugMaterial(const TOgreName& materialName, float left, float top, float width, float height,
                               std::int32_t metricsMode);
    Overlay* showDebugTexture(const TOgreName& textureName, float left, float top, float width, float height,
                              std::int32_t metricsMode);

    // The object factory part, for OverlayResource.
    OgreObject* createInstance(const TOgreName& name) override;
    void destroyInstance(OgreObject* object) override;

protected:
    Ext::Resource* createImpl(const TOgreName& name, ResourceHandle handle, bool isManual,
                              ManualResourceLoader* loader, const NameValuePairList* params) override;

private:
    void parseScript(DataStreamPtr& stream, int depth);
    bool parseChildren(DataStreamPtr& stream, const String& line, Overlay* overlay, bool isTemplate,
                       OverlayElement* parent, int depth);
    void parseNewElement(DataStreamPtr& stream, const String& typeName, const String& name, Overlay* overlay,
                         bool isTemplate, OverlayElement* parent, int depth);
    void parseAttrib(const String& line, Overlay* overlay);
    void parseElementAttrib(const String& line, Overlay* overlay, OverlayElement* element);
    static void skipToNextOpenBrace(DataStreamPtr& stream);
    static void skipToNextCloseBrace(DataStreamPtr& stream);
    static String readLine(DataStreamPtr& stream);

    OverlayMap mOverlays;
    StringVector mScriptPatterns;
    FactoryMap mFactories;
    std::set<TOgreName> mLoadedScripts;
    static OverlayManager* msSingleton;
};
} // namespace Ogre
