#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreWorkQueue.h>

#include <vector>

namespace Ogre
{
// A work-queue request handler that can name the files a request depends on, so the
// network file system's work queue holds the request until they are downloaded.
class FileRequestHandler : public WorkQueue::RequestHandler
{
public:
    // Fills files with the names the request needs; release set means the request
    // gives those files up instead. The default names none.
    virtual void collectFiles(const WorkQueue::Request* request, std::vector<TOgreName>& files, WorkQueue* queue,
                              bool& release);
};
} // namespace Ogre
