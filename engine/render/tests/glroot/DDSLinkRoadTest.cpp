#include "GLRootFixture.h"
#include "KorvTestPath.h"

#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/netfs/AsyncFileSystem.h"
#include "engine/core/netfs/AsyncOpenFileRequest.h"
#include "engine/core/netfs/NetFileCallback.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/render/ddsgl/DDSSurfaceThreadingLoader.h"
#include "engine/render/ddslink/DDSLinkFile.h"
#include "engine/render/ddslink/DDSLinkTextureLoader.h"
#include "engine/render/ddslink/PixelFormatNumbers.h"
#include "engine/render/workqueue/DefaultWorkQueueBase.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreTextureManager.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
using Ogre::DDSLinkFile;
using Ogre::DDSSurfaceThreadingLoader;
using Ogre::TOgreName;

// Background opens are recorded; the test answers them from its own thread, as the
// downloader's thread would.
class FakeDownloads : public Ogre::AsyncFileSystem
{
public:
    void requestData(const std::shared_ptr<Ogre::DownloadFileData>&, std::uint16_t) override {}
    void asyncOpen(const Ogre::AsyncOpenFileRequest& request, std::uint16_t priority) override
    {
        std::lock_guard<std::mutex> guard(lock);
        opens.push_back({request, priority});
    }
    void asyncTouch(const Ogre::AsyncOpenFileRequest&, std::uint16_t) override {}
    void asyncUnTouch(const TOgreName&) override {}
    void raisePriority(const std::shared_ptr<Ogre::DownloadFileData>&, std::uint16_t) override {}

    struct Open
    {
        Ogre::AsyncOpenFileRequest request;
        std::uint16_t priority;
    };
    Open take(const std::string& name)
    {
        std::lock_guard<std::mutex> guard(lock);
        for (auto it = opens.begin(); it != opens.end(); ++it)
            if (it->request.name == name)
            {
                Open found = *it;
                opens.erase(it);
                return found;
            }
        ADD_FAILURE() << "no open of " << name;
        return {};
    }
    std::mutex lock;
    std::vector<Open> opens;
};

const Ogre::ColourValue kFull = Ogre::ColourValue::Green;
const Ogre::ColourValue kPreview = Ogre::ColourValue::Blue;
const Ogre::ColourValue kMagenta(1, 0, 1, 1);

class DDSLinkRoadTest : public RenderTest::GLWindowTest
{
protected:
    void SetUp() override
    {
        GLWindowTest::SetUp();
        std::filesystem::create_directories("disk");
        std::filesystem::create_directories("arrived");
        downloads = new FakeDownloads;
        Ogre::NetFileSystem::getSingleton().setAsyncFileSystem(downloads);
        Ogre::BaseResourceGroupManager::getSingleton().addResourceLocation(std::string(KORV_DATA_DIR) + "/media/core", "FileSystem");
    }
    void TearDown() override { textures.clear(); }

    // Raw level 0 of the link's size in one colour.
    static void writeRaw(const std::string& path, const Ogre::ColourValue& colour, size_t extraBytes = 0)
    {
        Ogre::Image image(Ogre::PF_A8R8G8B8, 16, 16);
        image.setTo(colour);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.getData()), std::streamsize(image.getSize()));
        out << std::string(extraBytes, 'x');
    }
    static void writeTga(const std::string& path, const Ogre::ColourValue& colour)
    {
        Ogre::Image image(Ogre::PF_BYTE_RGBA, 4, 4);
        image.setTo(colour);
        Ogre::DataStreamPtr tga = image.encode("tga");
        std::ofstream out(path, std::ios::binary);
        std::vector<char> bytes(tga->size());
        tga->read(bytes.data(), bytes.size());
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    // Files that "arrive" become visible to the network file system.
    static void publish(const std::string& folder)
    {
        Ogre::BaseResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem");
    }

    Ogre::TexturePtr declare(const std::string& name, const std::string& full, const std::string& preview)
    {
        auto* link = new DDSLinkFile(TOgreName(name));
        link->set(16, 16, Ogre::Ext::PixelFormatNumbers::toFileNumber(Ogre::PF_A8R8G8B8), 0, TOgreName(full),
                  TOgreName(preview));
        links.push_back(link);
        loaders.emplace_back(new Ogre::Ext::DDSLinkTextureLoader(Ogre::Ext::DDSLinkTextureLoader::LinkPtr(link)));
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().create(name, Ogre::RGN_DEFAULT, true,
                                                                              loaders.back().get());
        textures.push_back(texture);
        return texture;
    }

    // Frames until the link shows the state (or a few seconds pass).
    bool pumpUntil(DDSLinkFile& link, std::uint32_t state)
    {
        for (int i = 0; i < 400 && link.getLoadState() != state; ++i)
        {
            m_gl.root->renderOneFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return link.getLoadState() == state;
    }
    void drain()
    {
        auto* queue = dynamic_cast<Ogre::Ext::DefaultWorkQueueBase*>(m_gl.root->getWorkQueue());
        ASSERT_NE(queue, nullptr);
        for (int i = 0; i < 400 && queue->getRequestCount() > 0; ++i)
        {
            m_gl.root->renderOneFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(queue->getRequestCount(), 0u);
    }
    static Ogre::ColourValue shown(const Ogre::TexturePtr& texture)
    {
        Ogre::Image back(Ogre::PF_A8R8G8B8, texture->getWidth(), texture->getHeight());
        texture->getBuffer(0, 0)->blitToMemory(back.getPixelBox());
        return back.getColourAt(1, 1, 0);
    }
    static void answer(const FakeDownloads::Open& open)
    {
        open.request.callback->onSuccess(open.request.name, open.request.userData);
    }

    FakeDownloads* downloads = nullptr; // owned by the network file system
    std::vector<DDSLinkFile*> links;
    std::vector<std::unique_ptr<Ogre::Ext::DDSLinkTextureLoader>> loaders;
    std::vector<Ogre::TexturePtr> textures;
};

TEST_F(DDSLinkRoadTest, DataOnDiskIsShownInItsLoadAndNothingIsQueued)
{
    writeRaw("disk/full.raw", kFull);
    publish("disk");
    Ogre::TexturePtr texture = declare("ondisk.dds", "full.raw", "preview.tga");
    texture->load();
    EXPECT_EQ(links[0]->getLoadState(), 0u);
    EXPECT_EQ(shown(texture), kFull);
    EXPECT_TRUE(downloads->opens.empty());
}

TEST_F(DDSLinkRoadTest, ThePreviewShowsFirstAndTheFullDataLast)
{
    Ogre::TexturePtr texture = declare("road.dds", "full.raw", "preview.tga");
    texture->load();
    ASSERT_EQ(downloads->opens.size(), 2u);
    EXPECT_EQ(downloads->opens[0].priority, DDSSurfaceThreadingLoader::PREVIEW_PRIORITY);
    EXPECT_EQ(downloads->opens[1].priority, DDSSurfaceThreadingLoader::FULL_PRIORITY);
    EXPECT_EQ(links[0]->getLoadState(), DDSLinkFile::NOT_LOADED);

    writeTga("arrived/preview.tga", kPreview);
    writeRaw("arrived/full.raw", kFull);
    publish("arrived");
    FakeDownloads::Open preview = downloads->take("preview.tga");
    FakeDownloads::Open full = downloads->take("full.raw");
    std::thread([&] { answer(preview); }).join();
    ASSERT_TRUE(pumpUntil(*links[0], 1));
    EXPECT_EQ(shown(texture), kPreview);

    std::thread([&] { answer(full); }).join();
    ASSERT_TRUE(pumpUntil(*links[0], 0));
    EXPECT_EQ(shown(texture), kFull);
    drain();
}

TEST_F(DDSLinkRoadTest, APreviewAfterTheFullDataIsDropped)
{
    Ogre::TexturePtr texture = declare("late.dds", "full.raw", "preview.tga");
    texture->load();
    writeTga("arrived/preview.tga", kPreview);
    writeRaw("arrived/full.raw", kFull);
    publish("arrived");
    answer(downloads->take("full.raw"));
    ASSERT_TRUE(pumpUntil(*links[0], 0));
    answer(downloads->take("preview.tga"));
    drain();
    EXPECT_EQ(links[0]->getLoadState(), 0u);
    EXPECT_EQ(shown(texture), kFull);
}

TEST_F(DDSLinkRoadTest, AnUnopenableFileShowsTheStandIn)
{
    RenderTest::LogLines log;
    Ogre::TexturePtr texture = declare("lost.dds", "f", "");
    texture->load();
    ASSERT_EQ(downloads->opens.size(), 1u);
    answer(downloads->take("f"));
    ASSERT_TRUE(pumpUntil(*links[0], 0));
    EXPECT_EQ(log.count("纹理打开失败：f，使用默认纹理代替"), 1);
    EXPECT_EQ(shown(texture), kMagenta);
}

TEST_F(DDSLinkRoadTest, AFailedDownloadKeepsThePreviewAndReleasesItsRequest)
{
    RenderTest::LogLines log;
    Ogre::TexturePtr texture = declare("failed.dds", "f", "preview.tga");
    texture->load();
    writeTga("arrived/preview.tga", kPreview);
    publish("arrived");
    answer(downloads->take("preview.tga"));
    ASSERT_TRUE(pumpUntil(*links[0], 1));
    const long uses = texture.use_count();
    FakeDownloads::Open full = downloads->take("f");
    full.request.callback->onFailed(full.request.name, full.request.userData);
    drain();
    EXPECT_EQ(log.count("f Download failed!"), 1);
    EXPECT_EQ(links[0]->getLoadState(), 1u);
    EXPECT_EQ(shown(texture), kPreview);
    EXPECT_EQ(texture.use_count(), uses - 1);
}

TEST_F(DDSLinkRoadTest, ATextureDroppedWhilePendingIsUnloadedAfterItsResponse)
{
    Ogre::TexturePtr texture = declare("dropped.dds", "full.raw", "");
    texture->load();
    Ogre::Texture* raw = texture.get();
    DDSLinkFile& link = *links[0];
    texture.reset();
    textures.clear();
    writeRaw("arrived/full.raw", kFull);
    publish("arrived");
    answer(downloads->take("full.raw"));
    ASSERT_TRUE(pumpUntil(link, 0));
    drain();
    EXPECT_FALSE(raw->isLoaded());
}

TEST_F(DDSLinkRoadTest, WithoutDownloadsAMissingFileIsUnopenableAndShowsTheStandIn)
{
    Ogre::NetFileSystem::getSingleton().setAsyncFileSystem(nullptr);
    downloads = nullptr;
    Ogre::TexturePtr texture = declare("offline.dds", "absent.raw", "absent.tga");
    texture->load();
    ASSERT_TRUE(pumpUntil(*links[0], 0));
    drain();
    EXPECT_EQ(shown(texture), kMagenta);
}

TEST_F(DDSLinkRoadTest, RawDataOfTheWrongLengthWritesNothing)
{
    RenderTest::LogLines log;
    writeRaw("disk/long.raw", kFull, 1);
    publish("disk");
    Ogre::TexturePtr texture = declare("long.dds", "long.raw", "");
    texture->load();
    EXPECT_EQ(links[0]->getLoadState(), DDSLinkFile::NOT_LOADED);
    EXPECT_EQ(log.count("holds 1025 bytes, level 0 of 16x16 PF_A8R8G8B8 is 1024; refused"), 1);
}
} // namespace
