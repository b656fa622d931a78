#include "engine/core/slot/DownloadMessage.h"

namespace Ogre
{
DownloadMessage::~DownloadMessage() = default;

bool DownloadMessage::write(Ext::StreamSerialiser&)
{
    return true;
}

bool DownloadMessage::read(Ext::StreamSerialiser&)
{
    return true;
}
} // namespace Ogre
