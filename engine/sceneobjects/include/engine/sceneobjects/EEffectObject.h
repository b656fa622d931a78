#pragma once
#include "engine/core/object/TObjectFactory.h"
#include "engine/sceneobjects/EEffectLayer.h"
#include "engine/sceneobjects/EObject.h"
#include "engine/sceneobjects/OffsetInfo.h"

#include <memory>
#include <vector>

namespace Ogre
{
class GeneralEffect;
class IEffectDefine;

// Shows one general effect of the effect library on a bone of its parent's entity,
// optionally with textures replaced in a private copy of the effect's definition. The
// definition, its copy and the effect are the main thread's (the managers take no locks).
class EEffectObject : public EObject
{
    OGRE_DECLARE_CLASS(EEffectObject)

public:
    static constexpr std::uint16_t CHUNK_VERSION = 5;
    using LayerList = std::vector<EEffectLayer>;
    using DefinePtr = std::shared_ptr<IEffectDefine>;

    struct RequestData
    {
        TOgreName effectName;
        TOgreName attachBoneName;
        OffsetInfo offset;
        LayerList layers;
    };

    struct ResponseData
    {
        DefinePtr define;
        TOgreName effectName;
        TOgreName attachBoneName;
        OffsetInfo offset;
        LayerList layers;

        // Names, offset and layers; the define is not compared.
        bool sameAs(const ResponseData& other) const;
    };

    explicit EEffectObject(const TOgreName& name);
    ~EEffectObject() override;

    static void definePropertySet();
    static void undefinePropertySet();

    void saveData(Ext::StreamSerialiser& serialiser) override;
    void loadData(Ext::StreamSerialiser& serialiser) override;
    bool acceptsChildren() const override { return false; }
    bool isExclusiveEnabled() override { return true; }
    void collectRequestResources(std::vector<TOgreName>& names) override;
    Any createRequestData() override;
    void prepare() override {}
    void loadInBackground(const Any& request, Any& result) override;
    void finishLoad(const Any& request, Any& result) override;
    void destroyInstance() override {}
    void unload() override;
    ResultDeleter getResultDeleter() const override { return &discardEffectResponse; }

    static void discardEffectResponse(Any* result);
    // The define of that name (or "DefaultEffect"), copied and re-textured when there are
    // layers; null without an effect library (main thread).
    static DefinePtr resolveDefine(const TOgreName& effectName, const LayerList& layers);

    void setEffectName(const TOgreName& name) { mEffectName = name; }
    void setAttachBoneName(const TOgreName& name) { mAttachBoneName = name; }
    const TOgreName& getEffectName() const { return mEffectName; }
    const TOgreName& getAttachBoneName() const { return mAttachBoneName; }
    OffsetInfo& getOffset() { return mOffset; }
    LayerList& getLayers() { return mLayers; }
    const ResponseData& getLoadedData() const { return mLoadedData; }
    GeneralEffect* getEffect() const { return mEffect; }

private:
    void releaseEffect();

    TOgreName mEffectName;
    TOgreName mAttachBoneName;
    OffsetInfo mOffset;
    LayerList mLayers;
    ResponseData mLoadedData;
    GeneralEffect* mEffect = nullptr;
};

using EEffectObjectFactory = TObjectFactory<EEffectObject>;
} // namespace Ogre
