#pragma once
#include "engine/sceneobjects/EBodyLayer.h"
#include "engine/sceneobjects/EObject.h"
#include "engine/sceneobjects/SelectorResultObject.h"

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class BatchOptimiseResult;

// The hidden child of every entity object: merges the visible sub-meshes of the parent's
// mesh, as its body layers leave them, into one batching result shared through a
// process-wide cache; the main thread hands the result to the parent's entity.
class EBodyComposerObject : public EObject
{
    OGRE_DECLARE_CLASS(EBodyComposerObject)

public:
    struct RequestData
    {
        TOgreName meshName;
        std::vector<EBodyLayer> layers;

        bool cacheMatches(const RequestData& other) const;
        bool sameAs(const RequestData& other) const;
        std::uint32_t hash() const;
    };

    // A composition: the mesh it was built from and its batch.
    class BatchResult
    {
    public:
        BatchResult() = default;
        ~BatchResult();
        BatchResult(const BatchResult&) = delete;
        BatchResult& operator=(const BatchResult&) = delete;

        MeshPtr mesh;
        std::shared_ptr<BatchOptimiseResult> batch;
        // The results the batch's geometries point at, held while it is.
        std::vector<SelectorResultObjectPtr> selectorResults;
    };
    using BatchResultPtr = std::shared_ptr<BatchResult>;

    class ResponseData
    {
    public:
        ResponseData() = default;
        ResponseData(const ResponseData& other) { *this = other; }
        ResponseData& operator=(const ResponseData& other);
        ~ResponseData() { reset(); }
        // The last holder besides the cache takes the cache entry with it.
        void reset();

        BatchResultPtr result;
        RequestData request;
    };

    explicit EBodyComposerObject(const TOgreName& name);
    ~EBodyComposerObject() override;

    bool isReady() override { return true; }
    void saveData(Ext::StreamSerialiser&) override {}
    void loadData(Ext::StreamSerialiser&) override {}
    bool acceptsChildren() const override { return false; }
    bool isExclusiveEnabled() override { return false; }
    Any createRequestData() override;
    void prepare() override {}
    void loadInBackground(const Any& request, Any& result) override;
    void finishLoad(const Any& request, Any& result) override;
    void destroyInstance() override;
    void unload() override;

    RequestData& getRequest() { return mRequest; }
    const ResponseData& getLoadedData() const { return mLoadedData; }

    // The composition cache's figures.
    static std::uint32_t getCacheCount();
    static std::uint32_t getCacheHits();
    static std::uint32_t getCacheMisses();
    // Drops every entry (the system's end, before the render system goes).
    static void clearCache();
    // "BatchOptimiseCache Cached[n] Hit[h] Miss[m] HitRate[r%]".
    static std::string getCacheStatistics();

    // Builds the composition of the request over the mesh (main thread) and files it.
    static BatchResultPtr compose(const RequestData& request, const MeshPtr& mesh);

private:
    void applyDirectly(Entity* entity, const RequestData& request);

    RequestData mRequest;
    ResponseData mLoadedData;
};
} // namespace Ogre
