#include "../PackageTestSupport.h"
#include "FakeLoader.h"

#include "engine/core/exception/CrashException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/netfs/DownloadFileData.h"
#include "engine/core/netfs/NetFileCallback.h"
#include "engine/core/netfs/NetFileListener.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/core/netfs/NetFilesListener.h"
#include "engine/core/package/NetArchive.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "packer/PackageWriter.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
using Korv::PackageWriter;
using Ogre::NetArchive;
using Ogre::NetFileSystem;
using Ogre::TOgreName;
using PackageTest::readAll;
using PackageTest::sampleBytes;
using PackageTest::text;

class NetFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PackageTest::makeFolder("data");
        PackageTest::makeFolder("plain");
        PackageTest::writeFile("plain/readme.txt", "plain folder file");
        PackageTest::writeFile("plain/list.xml", "<List><NetArchive PathName=\"b.bin\"/><Other/>"
                                                 "<NetArchive PathName=\"tex/a.dds\"/></List>");
        ASSERT_TRUE(writer.add("b.bin", bytes.data(), bytes.size(), PackageWriter::LZMA));
        ASSERT_TRUE(writer.add("tex/a.dds", bytes.data(), bytes.size(), PackageWriter::PLAIN));
        ASSERT_TRUE(writer.writeMPK("data/foo.mpk"));
        services.resources.addResourceLocation("plain", "FileSystem");
        services.resources.addResourceLocation("data/foo.mpk", "NetArchive");
        archive = NetArchive::castFrom(services.archives.load("data/foo.mpk", "NetArchive"));
        ASSERT_NE(archive, nullptr);
    }

    void installLoader()
    {
        loader = new NetTest::FakeLoader;
        netFiles.setAsyncFileSystem(loader);
    }

    std::shared_ptr<Ogre::NetFileInfo> entry(const char* name) { return archive->getNetFileInfo(TOgreName(name)); }

    // What a finished download leaves behind: the local copy, then the waiters woken.
    void finish(const std::shared_ptr<Ogre::DownloadFileData>& download, bool succeeded)
    {
        if (succeeded)
        {
            ASSERT_TRUE(writer.writeLocalCopies("data/foo.mpk"));
        }
        Ogre::DownloadFileData::notifyWaiters(download);
    }

    std::vector<std::uint8_t> bytes = sampleBytes(20000, 21);
    PackageTest::ArchiveServices services;
    NetFileSystem netFiles;
    PackageWriter writer;
    NetArchive* archive = nullptr;
    NetTest::FakeLoader* loader = nullptr; // owned by the network file system
};

TEST_F(NetFiles, WithoutALoaderNothingIsRequestedOrDownloaded)
{
    const std::size_t lines = services.log.lines().size();
    EXPECT_FALSE(netFiles.asyncOpenFile(TOgreName("b.bin"), 5, static_cast<Ogre::NetFileListener*>(nullptr), nullptr));
    EXPECT_FALSE(netFiles.asyncOpenFile(TOgreName("b.bin"), 5, static_cast<Ogre::NetFileCallback*>(nullptr), nullptr));
    EXPECT_FALSE(netFiles.asyncTouchFile(TOgreName("b.bin"), 5, nullptr, nullptr));
    EXPECT_FALSE(netFiles.asyncUnTouchFile(TOgreName("b.bin")));
    EXPECT_FALSE(netFiles.asyncOpenFiles({TOgreName("b.bin")}, 5, nullptr, nullptr));
    EXPECT_FALSE(netFiles.asyncOpenFileList("list.xml", 5, nullptr, nullptr));
    EXPECT_EQ(services.log.lines().size(), lines);

    EXPECT_FALSE(netFiles._syncOpenFile(entry("b.bin"), *archive));
    try
    {
        services.resources.openResource("b.bin");
        ADD_FAILURE();
    }
    catch (const Ogre::CrashException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "_syncOpenFile下载文件失败:[b.bin] package:data/foo.mpk error");
    }
    // A valid local copy needs no loader.
    ASSERT_TRUE(writer.writeLocalCopies("data/foo.mpk"));
    EXPECT_EQ(readAll(*services.resources.openResource("B.BIN")), text(bytes));
}

TEST_F(NetFiles, TwoThreadsOpeningOneMissingFileShareOneDownload)
{
    installLoader();
    std::string results[2];
    auto open = [this, &results](int which) {
        try
        {
            results[which] = readAll(*services.resources.openResource("b.bin"));
        }
        catch (const Ogre::Exception& failure)
        {
            results[which] = "failed: " + failure.getDescription();
        }
    };
    std::thread first(open, 0);
    std::thread second(open, 1);
    ASSERT_TRUE(loader->waitFor(1, 1));
    finish(loader->download(0), true);
    first.join();
    second.join();
    EXPECT_EQ(results[0], text(bytes));
    EXPECT_EQ(results[1], text(bytes));
    EXPECT_EQ(loader->downloads.size(), 1u);
    EXPECT_EQ(loader->priorities[0], 2); // not the main thread
    EXPECT_EQ(PackageTest::countLogged(services.log, "_syncOpenFile开始新请求RT_DownloadFileData，b.bin 等待事件ID:"), 1);
    EXPECT_EQ(PackageTest::countLogged(services.log, "_syncOpenFile等待其他线程完成下载，b.bin 等待事件ID:"), 1);
    EXPECT_FALSE(entry("b.bin")->download); // detached once finished
}

TEST_F(NetFiles, AFailedDownloadWakesItsWaitersWhoThenFail)
{
    installLoader();
    Ogre::Ext::DataStreamPtr result;
    std::thread waiter([&] { result = netFiles._syncOpenFile(entry("b.bin"), *archive); });
    ASSERT_TRUE(loader->waitFor(1, 0));
    finish(loader->download(0), false);
    waiter.join();
    EXPECT_FALSE(result);
    const auto lines = services.log.lines();
    bool found = false;
    for (const auto& line : lines)
        found = found || (line.text.find("同步打开文件时等待其他线程下载完成后尝试打开文件失败，data/foo.files/b.bin") !=
                              std::string::npos &&
                          line.level == Ogre::ENGINE_LOG_ERROR);
    EXPECT_TRUE(found);
}

TEST_F(NetFiles, ASynchronousOpenGivesUpAtItsTimeLimit)
{
    installLoader();
    netFiles.setSyncOpenTimeout(20);
    EXPECT_FALSE(netFiles._syncOpenFile(entry("b.bin"), *archive));
    EXPECT_TRUE(PackageTest::logged(services.log, "_syncOpenFile等待下载超时(20ms)，data/foo.files/b.bin"));
    // The download goes on; when it ends a later open finds the file.
    finish(loader->download(0), true);
    EXPECT_EQ(readAll(*netFiles._syncOpenFile(entry("b.bin"), *archive)), text(bytes));
}

// A stalled download is not waited on twice: the next open asks for the file anew.
TEST_F(NetFiles, AnOpenThatTimedOutLeavesItsStalledDownload)
{
    installLoader();
    netFiles.setSyncOpenTimeout(1000);
    EXPECT_FALSE(netFiles._syncOpenFile(entry("b.bin"), *archive));
    const std::shared_ptr<Ogre::DownloadFileData> stalled = loader->download(0);
    EXPECT_EQ(stalled->getWaitEventCount(), 0u) << "the waiter took its event back";

    Ogre::Ext::DataStreamPtr result;
    const auto start = std::chrono::steady_clock::now();
    std::thread opener([&] { result = netFiles._syncOpenFile(entry("b.bin"), *archive); });
    const bool asked = loader->waitFor(2, 0);
    if (asked)
        finish(loader->download(1), true);
    opener.join();
    ASSERT_TRUE(asked) << "the second open joined the stalled download";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    ASSERT_TRUE(result);
    EXPECT_EQ(readAll(*result), text(bytes));
    finish(stalled, true); // ends late; nobody waits on it any more
}

TEST_F(NetFiles, UnloadingTheArchiveWakesItsWaiters)
{
    installLoader();
    const auto waited = entry("b.bin");
    bool returned = false;
    std::thread waiter([&] {
        netFiles._syncOpenFile(waited, *archive);
        returned = true;
    });
    ASSERT_TRUE(loader->waitFor(1, 0));
    archive->unload();
    waiter.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(archive->getEntryCount(), 0u);
}

TEST_F(NetFiles, OpenByNameUsesTheIndexWithoutDownloading)
{
    installLoader();
    EXPECT_FALSE(netFiles.openFile(TOgreName("b.bin")));
    ASSERT_TRUE(writer.writeLocalCopies("data/foo.mpk"));
    EXPECT_EQ(readAll(*netFiles.openFile(TOgreName("elsewhere/b.bin"))), text(bytes));
    // An entry kept under a folder is found by its base name.
    EXPECT_EQ(readAll(*netFiles.openFile(TOgreName("a.dds"))), text(bytes));
    // A plain folder's file: no network entry, but it opens.
    EXPECT_FALSE(NetArchive::_tryGetFileInfo(TOgreName("readme.txt"), nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(readAll(*netFiles.openFile(TOgreName("readme.txt"))), "plain folder file");
    EXPECT_FALSE(netFiles.openFile(TOgreName("nothing.bin")));
    EXPECT_TRUE(PackageTest::logged(services.log, "_tryGetFileInfo时找不到文件:nothing.bin"));
    EXPECT_TRUE(loader->downloads.empty());

    std::shared_ptr<Ogre::NetFileInfo> info;
    std::string localPath;
    EXPECT_TRUE(netFiles.verifyFile(TOgreName("b.bin"), &info, &localPath, nullptr));
    EXPECT_EQ(localPath, "data/foo.files/b.bin");
    EXPECT_TRUE(netFiles.verifyFile(TOgreName("readme.txt"), nullptr, nullptr, nullptr));
    EXPECT_FALSE(netFiles.verifyFile(TOgreName("nothing.bin"), nullptr, nullptr, nullptr));
}

TEST_F(NetFiles, TheCacheIsBoundedBySizeAndAge)
{
    std::uint32_t clock = 1000;
    netFiles.setClock([&clock] { return clock; });
    static char dummy[1];
    auto ofSize = [](std::size_t size) {
        // Only the size is looked at; the block is never read.
        return Ogre::Ext::DataStreamPtr(new Ogre::Ext::MemoryDataStream(dummy, size, false, true));
    };
    const std::size_t mib = 1024 * 1024;
    for (const char* name : {"one", "two", "three"})
    {
        netFiles._cacheStream(TOgreName(name), ofSize(30 * mib));
        ++clock;
    }
    EXPECT_EQ(netFiles.getCachedCount(), 1u);
    EXPECT_FALSE(netFiles._takeCachedStream(TOgreName("one")));
    EXPECT_TRUE(netFiles._takeCachedStream(TOgreName("three")));
    EXPECT_FALSE(netFiles._takeCachedStream(TOgreName("three"))); // handed out once
    EXPECT_EQ(netFiles.getCacheHits(), 1u);
    EXPECT_EQ(netFiles.getCacheMisses(), 2u);

    netFiles._cacheStream(TOgreName("big"), ofSize(80 * mib));
    netFiles.update();
    EXPECT_EQ(netFiles.getCachedCount(), 1u);
    clock += 60001;
    netFiles.update();
    EXPECT_EQ(netFiles.getCachedCount(), 0u);
    EXPECT_EQ(netFiles.getCachedBytes(), 0u);
}

class RecordingListener : public Ogre::NetFileListener, public Ogre::NetFilesListener
{
public:
    void onSuccess(const TOgreName& name, void* user) override { record("ok ", name, user); }
    void onFailed(const TOgreName& name, void* user) override { record("failed ", name, user); }
    void onCanceled(const TOgreName& name, void* user) override { record("canceled ", name, user); }
    void onFileDone(const TOgreName& name, std::size_t index, std::size_t count, void* user) override
    {
        record(std::to_string(index) + "/" + std::to_string(count) + " ", name, user);
    }
    void record(const std::string& what, const TOgreName& name, void* user)
    {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        reports.push_back(what + name.toString() + (user ? " with data" : ""));
    }

    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> reports;
};

TEST_F(NetFiles, BackgroundResultsReachTheirListenersDuringUpdate)
{
    installLoader();
    RecordingListener listener;
    int data = 0;
    ASSERT_TRUE(netFiles.asyncOpenFile(TOgreName("b.bin"), 7, static_cast<Ogre::NetFileListener*>(&listener), &data));
    ASSERT_TRUE(netFiles.asyncOpenFiles({TOgreName("x"), TOgreName("y"), TOgreName("z")}, 7, &listener, nullptr));
    ASSERT_EQ(loader->opens.size(), 4u);
    EXPECT_TRUE(PackageTest::logged(services.log, "asyncOpenFile请求后台加载b.bin"));

    std::thread([&] {
        loader->opens[0].callback->onSuccess(TOgreName("b.bin"), loader->opens[0].userData);
        loader->opens[2].callback->onFailed(TOgreName("y"), nullptr);
        loader->opens[1].callback->onSuccess(TOgreName("x"), nullptr);
    }).join();
    EXPECT_TRUE(listener.reports.empty());
    netFiles.update();
    EXPECT_EQ(loader->updates, 1);
    EXPECT_EQ(listener.reports, (std::vector<std::string>{"0/3 x", "1/3 y", "ok b.bin with data"}));
    std::thread([&] { loader->opens[3].callback->onCanceled(TOgreName("z"), nullptr); }).join();
    netFiles.update();
    netFiles.update();
    EXPECT_EQ(listener.reports.back(), "2/3 z");
    EXPECT_EQ(listener.reports.size(), 4u);
}

TEST_F(NetFiles, AListFileOpensEveryNamedFile)
{
    installLoader();
    RecordingListener listener;
    ASSERT_TRUE(netFiles.asyncOpenFileList("list.xml", 90, &listener, nullptr));
    ASSERT_EQ(loader->opens.size(), 2u);
    EXPECT_EQ(loader->opens[0].name, TOgreName("b.bin"));
    EXPECT_EQ(loader->opens[1].name, TOgreName("tex/a.dds"));
    EXPECT_EQ(loader->opens[0].callback, loader->opens[1].callback);
}
} // namespace
