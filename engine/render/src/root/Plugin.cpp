#include "engine/render/root/Plugin.h"

namespace Ogre
{
namespace Ext
{
bool Plugin::handleMessage(const String&, const String&, String*)
{
    return false;
}
} // namespace Ext
} // namespace Ogre
