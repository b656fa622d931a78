#pragma once
#include "engine/render/resource/ReferanceResourceVisitor.h"

#include <map>
#include <vector>

namespace Ogre
{
// Collects the visited resources as a tree: each parent (null for the start) with its
// children in visiting order.
class GetReferanceResourcesTreeVisitor : public ReferanceResourceVisitor
{
public:
    using Children = std::map<Ext::Resource*, std::vector<Ext::Resource*>>;

    void visit(Ext::Resource* parent, Ext::Resource* resource, int depth) override;
    void visitFile(Ext::Resource*, const TOgreName&, int) override {}

    const Children& getChildren() const { return mChildren; }

private:
    Children mChildren;
};
} // namespace Ogre
