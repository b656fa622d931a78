#include "engine/core/netfs/AsyncOpenFilesMTXMLHandler.h"

#include "engine/core/netfs/NetFileSystem.h"
#include "engine/core/string/StringUtil.h"
#include "engine/core/xml/XMLAttributes.h"

namespace Ogre
{
void AsyncOpenFilesMTXMLHandler::elementStart(const std::u16string& element, const XMLAttributes& attributes)
{
    if (element != u"NetArchive")
        return;
    mNames.push_back(TOgreName(Ext::StringUtil::toNarrow(attributes.getValue(u"PathName"))));
}

void AsyncOpenFilesMTXMLHandler::request(std::uint16_t priority, NetFileCallback* callback, void* userData)
{
    NetFileSystem* netFiles = NetFileSystem::getSingletonPtr();
    if (!netFiles)
        return;
    for (const TOgreName& name : mNames)
        netFiles->asyncOpenFile(name, priority, callback, userData);
}
} // namespace Ogre
