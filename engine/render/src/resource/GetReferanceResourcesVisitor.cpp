#include "engine/render/resource/GetReferanceResourcesVisitor.h"

#include "engine/render/resource/Resource.h"

#include <OgreSharedPtr.h>

namespace Ogre
{
void GetReferanceResourcesVisitor::visit(Ext::Resource*, Ext::Resource* resource, int depth)
{
    if (depth > mMaxDepth || !resource)
        return;
    if (ResourcePtr pointer = resource->getSharedPtr())
        mResult.push_back(pointer);
}
} // namespace Ogre
