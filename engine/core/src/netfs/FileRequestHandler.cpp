#include "engine/core/netfs/FileRequestHandler.h"

namespace Ogre
{
void FileRequestHandler::collectFiles(const WorkQueue::Request*, std::vector<TOgreName>&, WorkQueue*, bool&) {}
} // namespace Ogre
