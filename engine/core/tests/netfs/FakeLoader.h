#pragma once
// A background loader for the tests: it records what it is asked and finishes
// downloads when the test says so, from whatever thread the test uses.
#include "engine/core/netfs/AsyncFileSystem.h"
#include "engine/core/netfs/AsyncOpenFileRequest.h"
#include "engine/core/netfs/DownloadFileData.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace NetTest
{
class FakeLoader : public Ogre::AsyncFileSystem
{
public:
    void requestData(const std::shared_ptr<Ogre::DownloadFileData>& download, std::uint16_t priority) override
    {
        std::lock_guard<std::mutex> guard(mLock);
        downloads.push_back(download);
        priorities.push_back(priority);
        mChanged.notify_all();
    }
    void asyncOpen(const Ogre::AsyncOpenFileRequest& request, std::uint16_t) override
    {
        std::lock_guard<std::mutex> guard(mLock);
        opens.push_back(request);
    }
    void asyncTouch(const Ogre::AsyncOpenFileRequest& request, std::uint16_t) override
    {
        std::lock_guard<std::mutex> guard(mLock);
        touches.push_back(request);
    }
    void asyncUnTouch(const Ogre::TOgreName& name) override
    {
        std::lock_guard<std::mutex> guard(mLock);
        untouches.push_back(name);
    }
    void raisePriority(const std::shared_ptr<Ogre::DownloadFileData>&, std::uint16_t) override
    {
        std::lock_guard<std::mutex> guard(mLock);
        ++raised;
        mChanged.notify_all();
    }
    void update() override { ++updates; }

    // Waits (up to a few seconds) until the loader has seen that many downloads and
    // priority raises.
    bool waitFor(std::size_t downloadCount, int raiseCount)
    {
        std::unique_lock<std::mutex> guard(mLock);
        return mChanged.wait_for(guard, std::chrono::seconds(10), [&] {
            return downloads.size() >= downloadCount && raised >= raiseCount;
        });
    }

    std::shared_ptr<Ogre::DownloadFileData> download(std::size_t index)
    {
        std::lock_guard<std::mutex> guard(mLock);
        return downloads.at(index);
    }

    std::vector<std::shared_ptr<Ogre::DownloadFileData>> downloads;
    std::vector<std::uint16_t> priorities;
    std::vector<Ogre::AsyncOpenFileRequest> opens;
    std::vector<Ogre::AsyncOpenFileRequest> touches;
    std::vector<Ogre::TOgreName> untouches;
    int raised = 0;
    int updates = 0;

private:
    std::mutex mLock;
    std::condition_variable mChanged;
};
} // namespace NetTest
