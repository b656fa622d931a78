#pragma once
#include "client/core/globalprovider/PathRequest.h"

#include <mutex>
#include <vector>

// Path requests from the main thread to the path worker, under their own
// lock. Only the newest waiting request counts: a burst costs one search.
class PathRequestQueue
{
public:
    PathRequestQueue() = default;
    PathRequestQueue(const PathRequestQueue&) = delete;
    PathRequestQueue& operator=(const PathRequestQueue&) = delete;

    // Replaces whatever request is waiting.
    void pushPathRequest(const PathRequest& request);
    // The newest request, and the list emptied; false when none waits.
    bool popPathRequest(PathRequest& out);

private:
    std::mutex m_mutex;
    std::vector<PathRequest> m_requests;
};
