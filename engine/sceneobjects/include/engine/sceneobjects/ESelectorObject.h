#pragma once
#include "engine/core/object/TObjectFactory.h"
#include "engine/sceneobjects/EBodyLayer.h"
#include "engine/sceneobjects/EObject.h"
#include "engine/sceneobjects/SelectorResultObject.h"

#include <vector>

namespace Ogre
{
// Names sub-entities of its parent entity's mesh that report this object, and the
// result string a hit on them hands back: the composer points those sub-entities here.
class ESelectorObject : public EObject
{
    OGRE_DECLARE_CLASS(ESelectorObject)

public:
    static constexpr std::uint16_t CHUNK_VERSION = 1;
    using NameList = std::vector<TOgreName>;

    explicit ESelectorObject(const TOgreName& name);
    ~ESelectorObject() override;

    static void definePropertySet();
    static void undefinePropertySet();

    void saveData(Ext::StreamSerialiser& serialiser) override;
    void loadData(Ext::StreamSerialiser& serialiser) override;
    bool acceptsChildren() const override { return false; }
    bool isExclusiveEnabled() override { return true; }
    Any createRequestData() override { return Any(); }
    void prepare() override;
    void loadInBackground(const Any&, Any&) override {}
    void finishLoad(const Any&, Any&) override {}
    void destroyInstance() override;
    void unload() override;

    const TOgreName& getResultName() const;
    void setResultName(const TOgreName& name);
    const SelectorResultObjectPtr& getResult() const { return mResult; }
    NameList& getSubEntityNames() { return mSubEntityNames; }
    bool isApplied() const { return mApplied; }
    // The layer this object hands the composer for one sub-entity.
    EBodyLayer selectorLayer(const TOgreName& subEntityName);

private:
    NameList mSubEntityNames;
    SelectorResultObjectPtr mResult;
    bool mApplied = false;
};

using ESelectorObjectFactory = TObjectFactory<ESelectorObject>;
} // namespace Ogre
