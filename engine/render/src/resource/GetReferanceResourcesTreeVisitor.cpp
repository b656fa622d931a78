#include "engine/render/resource/GetReferanceResourcesTreeVisitor.h"

namespace Ogre
{
void GetReferanceResourcesTreeVisitor::visit(Ext::Resource* parent, Ext::Resource* resource, int)
{
    mChildren[parent].push_back(resource);
}
} // namespace Ogre
