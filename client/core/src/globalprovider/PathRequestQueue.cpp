#include "client/core/globalprovider/PathRequestQueue.h"

void PathRequestQueue::pushPathRequest(const PathRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
    m_requests.push_back(request);
}

bool PathRequestQueue::popPathRequest(PathRequest& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_requests.empty())
        return false;
    out = m_requests.back();
    m_requests.clear();
    return true;
}
