#pragma once
#include "engine/render/resource/ReferanceResourceVisitor.h"

#include <OgreResource.h>

#include <vector>

namespace Ogre
{
// Collects the visited resources down to a greatest depth: 0 gives the start resource
// alone, 1 adds the resources it uses directly.
class GetReferanceResourcesVisitor : public ReferanceResourceVisitor
{
public:
    using ResourceList = std::vector<ResourcePtr>;

    GetReferanceResourcesVisitor(ResourceList& result, int maxDepth) : mResult(result), mMaxDepth(maxDepth) {}

    void visit(Ext::Resource* parent, Ext::Resource* resource, int depth) override;
    void visitFile(Ext::Resource*, const TOgreName&, int) override {}

private:
    ResourceList& mResult;
    int mMaxDepth;
};
} // namespace Ogre
