#pragma once
#include "engine/core/object/ObjectFactory.h"
#include "engine/render/resource/ResourceManager.h"
#include "engine/sceneobjects/IEObject.h"
#include "engine/sceneobjects/IEObjectSystem.h"

#include <set>
#include <string>

namespace Ogre
{
class EObject;
class EObjectResource;

// The manager of the model files ("*.eqs", "*.eqs.bin"): their top-level objects become
// template trees, copied for every model; the set of switched-off E-object classes.
class EObjectSystem : public Ext::ResourceManager, public ObjectFactory, public IEObjectLoader, public IEObjectSystem
{
public:
    static constexpr const char* DEFAULT_MODEL = "default.eqs";

    EObjectSystem();
    ~EObjectSystem() override;
    static EObjectSystem* getSingletonPtr() { return msSingleton; }

    void parseScript(DataStreamPtr& stream, const String& groupName) override;
    // A copy of the named template tree ("default.eqs" in place of an unknown name); null
    // when there is no default either.
    EObject* loadEntityObject(const std::string& name);
    // As loadEntityObject, for trees whose root is an entity object.
    EObject* createEntityObjectTree(const std::string& name);

    // Factory of the resource class.
    OgreObject* createInstance(const TOgreName& name) override;

    // The display layer's loader.
    IEObject* createEntityObject(const std::string& resourceName) override;
    void queueLoad(IEObject* object, int priority) override;
    void loadNow(IEObject* object) override;
    void release(IEObject* object, int priority) override;

    // Switched-off classes.
    void disableClass(const ClassInfo* info, bool disabled) override;
    bool isClassDisabled(const ClassInfo* info) const override;
    std::set<std::string> getDisabledClassNames() const override;
    // The registered E-object classes, which the "DisableEObject" option may switch off.
    const std::set<std::string>& getSwitchableTypeNames() const override { return mSwitchable; }
    void addSwitchableType(const std::string& className) { mSwitchable.insert(className); }
    void refreshDisabledObjects() override;
    std::uint32_t getBatchCacheCount() const override;
    std::uint32_t getBatchCacheHits() const override;
    std::uint32_t getBatchCacheMisses() const override;

    // Roots the display layer holds (for refreshDisabledObjects).
    void trackRoot(EObject* root);
    void untrackRoot(EObject* root);

protected:
    Ext::Resource* createImpl(const TOgreName& name, ResourceHandle handle, bool isManual,
                              ManualResourceLoader* loader, const NameValuePairList* params) override;

private:
    static EObjectSystem* msSingleton;
    std::set<const ClassInfo*> mDisabled;
    std::set<std::string> mSwitchable;
    std::set<EObject*> mRoots;
};
} // namespace Ogre
