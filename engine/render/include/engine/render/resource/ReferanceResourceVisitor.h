#pragma once
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
namespace Ext
{
class Resource;
}

// Walks the resources a resource uses (Resource::visitReferences).
class ReferanceResourceVisitor
{
public:
    virtual ~ReferanceResourceVisitor() = default;
    virtual void visit(Ext::Resource* parent, Ext::Resource* resource, int depth) = 0;
    // A file a resource refers to that is not itself a resource.
    virtual void visitFile(Ext::Resource* parent, const TOgreName& fileName, int depth) = 0;
};
} // namespace Ogre
