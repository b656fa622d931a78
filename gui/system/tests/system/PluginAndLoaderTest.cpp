// The GUI plug-in's messages and the GUI texture loader, without a display.
#include "gui/bridge/TargetRoot.h"
#include "gui/system/CEGUIOgrePlugin.h"
#include "gui/system/EditboxValidators.h"
#include "gui/system/TextureLoaderManager.h"
#include "engine/core/netfs/AsyncFileSystem.h"
#include "engine/core/netfs/AsyncOpenFileRequest.h"
#include "engine/core/netfs/NetFileCallback.h"
#include "engine/core/netfs/NetFileSystem.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Null/Renderer.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

class GuiPlugin : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        new CEGUI::DefaultLogger();
        CEGUI::Logger::getSingleton().setLogFilename("cegui-test.log");
        renderer = &CEGUI::NullRenderer::create();
        renderer->setDisplaySize(CEGUI::Sizef(800, 600));
        CEGUI::System::create(*renderer);
    }
    static void TearDownTestSuite()
    {
        CEGUI::System::destroy();
        CEGUI::NullRenderer::destroy(*renderer);
        delete CEGUI::Logger::getSingletonPtr();
    }
    void SetUp() override
    {
        std::filesystem::create_directory("log");
        std::remove(CEGUI::CEGUIOgrePlugin::kDumpFile);
        root = std::make_unique<CEGUI::TargetRoot>(context());
        CEGUI::TargetRoot::setSystemRoot(root.get());
    }
    void TearDown() override
    {
        CEGUI::TargetRoot::setSystemRoot(nullptr);
        context().setRootWindow(nullptr);
        CEGUI::WindowManager::getSingleton().destroyAllWindows();
        CEGUI::WindowManager::getSingleton().cleanDeadPool();
    }
    static CEGUI::GUIContext& context() { return CEGUI::System::getSingleton().getDefaultGUIContext(); }
    static std::string dump()
    {
        std::ifstream in(CEGUI::CEGUIOgrePlugin::kDumpFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static CEGUI::NullRenderer* renderer;
    std::unique_ptr<CEGUI::TargetRoot> root;
    CEGUI::CEGUIOgrePlugin& plugin = CEGUI::CEGUIOgrePlugin::instance();
};
CEGUI::NullRenderer* GuiPlugin::renderer = nullptr;

TEST_F(GuiPlugin, DisableGuiReadsTheValueAsTheDrawingSwitch)
{
    const struct
    {
        const char* value;
        bool drawn;
    } cases[] = {{"Yes", true}, {"TRUE", true}, {"1x", true}, {"true", true},
                 {"0", false},  {"no", false},  {"", false},    {"false", false}};
    for (const auto& c : cases) {
        root->setSheetRenderingEnabled(!c.drawn);
        EXPECT_TRUE(plugin.handleMessage("DisableGUI", c.value, nullptr)) << c.value;
        EXPECT_EQ(root->isSheetRenderingEnabled(), c.drawn) << c.value;
    }
    EXPECT_TRUE(plugin.handleMessage("disablegui", "yes", nullptr));
    EXPECT_FALSE(plugin.handleMessage("SomethingElse", "1", nullptr));
}

TEST_F(GuiPlugin, DumpGuiWritesTheSheetWithMaskedTextMasked)
{
    Ogre::String result;
    // No sheet: nothing to write, not handled.
    EXPECT_FALSE(plugin.handleMessage("dumpGUI", "", &result));
    EXPECT_TRUE(result.empty());

    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    CEGUI::Window* sheet = windows.createWindow("DefaultWindow", "Root");
    context().setRootWindow(sheet);
    auto* secret = static_cast<CEGUI::Editbox*>(windows.createWindow("CEGUI/Editbox", "Password"));
    sheet->addChild(secret);
    secret->setTextMasked(true);
    secret->setText("hunter2");
    CEGUI::Window* name = windows.createWindow("CEGUI/Editbox", "Name");
    sheet->addChild(name);
    name->setText("Visible");

    EXPECT_TRUE(plugin.handleMessage("DUMPGUI", "", nullptr));
    const std::string written = dump();
    EXPECT_NE(written.find("Root"), std::string::npos);
    EXPECT_NE(written.find("Visible"), std::string::npos);
    EXPECT_EQ(written.find("hunter2"), std::string::npos);
    EXPECT_NE(written.find("*******"), std::string::npos);
    // The typed text is back.
    EXPECT_EQ(secret->getText(), "hunter2");

    EXPECT_TRUE(plugin.handleMessage("dumpGUI", "", &result));
    EXPECT_EQ(result, "Layout文件已保存到log\\AllGUI.layout");
}

// An edit box that tells how its validator judges a text.
class ProbeEditbox : public CEGUI::Editbox
{
public:
    static const CEGUI::String WidgetTypeName;
    ProbeEditbox(const CEGUI::String& type, const CEGUI::String& name) : CEGUI::Editbox(type, name) {}
    MatchState stateOf(const CEGUI::String& text) const { return getStringMatchState(text); }
};
const CEGUI::String ProbeEditbox::WidgetTypeName("Test/ProbeEditbox");

// A box no layout gave a string takes any text; one given a pattern follows it.
TEST_F(GuiPlugin, AnEditboxMatcherStartsFromTheBoxsOwnString)
{
    CEGUI::EditboxValidators validators;
    if (!CEGUI::WindowFactoryManager::getSingleton().isFactoryPresent(ProbeEditbox::WidgetTypeName))
        CEGUI::WindowFactoryManager::addWindowType<ProbeEditbox>();
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    auto* edit = static_cast<ProbeEditbox*>(windows.createWindow(ProbeEditbox::WidgetTypeName, "Probe"));
    EXPECT_EQ(edit->stateOf("abc 1"), CEGUI::RegexMatcher::MS_VALID);
    edit->setValidationString("[0-9]*");
    EXPECT_EQ(edit->stateOf("12"), CEGUI::RegexMatcher::MS_VALID);
    EXPECT_EQ(edit->stateOf("1a"), CEGUI::RegexMatcher::MS_INVALID);
    windows.destroyWindow(edit);
    windows.cleanDeadPool();
}

TEST_F(GuiPlugin, EveryEditboxGetsAMatcherThatValidates)
{
    CEGUI::EditboxValidators validators;
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    auto* edit = static_cast<CEGUI::Editbox*>(windows.createWindow("CEGUI/Editbox", "Digits"));
    EXPECT_EQ(validators.size(), 1u);
    // Without a matcher Debian's CEGUI refuses a validation string.
    EXPECT_NO_THROW(edit->setValidationString("[0-9]*"));
    EXPECT_EQ(edit->getValidationString(), "[0-9]*");
    CEGUI::Window* plain = windows.createWindow("DefaultWindow", "Plain");
    EXPECT_EQ(validators.size(), 1u);
    windows.destroyWindow(plain);
    windows.destroyWindow(edit);
    EXPECT_EQ(validators.size(), 0u);
    windows.cleanDeadPool();
}

// A texture that needs no device.
class FakeTexture : public Ogre::Texture
{
public:
    FakeTexture() : Ogre::Texture(nullptr, "fake", 0, "General") {}

protected:
    void createInternalResourcesImpl() override {}
    void freeInternalResourcesImpl() override {}
    void loadImpl() override {}
};

// The loader without a network file system: files load at once.
class TextureLoader : public ::testing::Test
{
protected:
    Ogre::TextureLoaderManager manager{[this] { return now; },
                                       [this](const Ogre::TOgreName& name) {
                                           ++loads;
                                           if (failLoads)
                                               throw std::runtime_error("bad file");
                                           loaded.push_back(name);
                                           return Ogre::TexturePtr(std::make_shared<FakeTexture>());
                                       },
                                       [this](const Ogre::TOgreName&) { ++unloads; }};
    std::uint32_t now = 1000;
    int loads = 0;
    int unloads = 0;
    bool failLoads = false;
    std::vector<Ogre::TOgreName> loaded;
};

TEST_F(TextureLoader, RequestsFetchOnceAndRenewTheUse)
{
    const Ogre::TOgreName name("Login.png");
    manager.request(name);
    now += 5000;
    manager.request(name);
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(manager.getTextures().count(name), 1u);
    EXPECT_TRUE(manager.getTextures().at(name).requested);
    EXPECT_EQ(manager.getTextures().at(name).lastUse, 6000u);
}
}  // namespace

namespace {
TEST_F(TextureLoader, UnusedLoadedTexturesGoAfterMoreThanTenSeconds)
{
    const Ogre::TOgreName kept("Kept.png"), purged("Purged.png");
    manager.request(kept);
    manager.request(purged);
    now += 1;
    manager.request(kept);
    now += Ogre::TextureLoaderManager::kUnusedMs;  // kept: exactly 10000 ms, purged: 10001 ms
    manager.update(0.0f);
    EXPECT_EQ(manager.getTextures().count(kept), 1u);
    EXPECT_EQ(manager.getTextures().count(purged), 0u);
    EXPECT_EQ(unloads, 1);
    // A purged name is fetched again on its next request.
    EXPECT_NE(manager.request(purged), nullptr);
    EXPECT_EQ(loads, 3);
}

TEST_F(TextureLoader, ANotYetArrivedTextureIsNeverPurgedAndAFailedOneCanBeAskedAgain)
{
    const Ogre::TOgreName name("Late.png");
    failLoads = true;
    EXPECT_THROW(manager.request(name), std::runtime_error);
    now += 60000;
    manager.update(0.0f);
    EXPECT_EQ(manager.getTextures().count(name), 1u);  // waiting, not purged
    EXPECT_EQ(unloads, 0);
    // A file that arrives and then fails to load is logged and forgotten.
    manager.onReady(name);
    EXPECT_EQ(manager.getTextures().count(name), 0u);
    // So is one whose background open ends without a file.
    failLoads = true;
    EXPECT_THROW(manager.request(name), std::runtime_error);
    manager.onNoFile(name);
    EXPECT_EQ(manager.getTextures().count(name), 0u);
    failLoads = false;
    EXPECT_NE(manager.request(name), nullptr);
}
}  // namespace

// The loader over the network file system: files not on disk come from its background
// loader, whose outcomes arrive during the file system's update.
namespace {
class FakeLoader : public Ogre::AsyncFileSystem
{
public:
    void requestData(const std::shared_ptr<Ogre::DownloadFileData>&, std::uint16_t) override {}
    void asyncOpen(const Ogre::AsyncOpenFileRequest& request, std::uint16_t) override { opens.push_back(request); }
    void asyncTouch(const Ogre::AsyncOpenFileRequest&, std::uint16_t) override {}
    void asyncUnTouch(const Ogre::TOgreName&) override {}
    void raisePriority(const std::shared_ptr<Ogre::DownloadFileData>&, std::uint16_t) override {}
    std::vector<Ogre::AsyncOpenFileRequest> opens;
};

class NetTextureLoader : public ::testing::Test
{
protected:
    std::unique_ptr<Ogre::TextureLoaderManager> makeManager()
    {
        return std::make_unique<Ogre::TextureLoaderManager>(
            [] { return 0u; },
            [this](const Ogre::TOgreName&) {
                ++loads;
                return Ogre::TexturePtr(std::make_shared<FakeTexture>());
            },
            [](const Ogre::TOgreName&) {});
    }
    Ogre::NetFileSystem files;
    int loads = 0;
};

TEST_F(NetTextureLoader, WithoutABackgroundLoaderAMissingFileIsDroppedNotWaitedFor)
{
    auto manager = makeManager();
    const Ogre::TOgreName name("Missing.png");
    EXPECT_EQ(manager->request(name), nullptr);
    EXPECT_EQ(manager->getTextures().count(name), 0u);
    EXPECT_EQ(loads, 0);
}

TEST_F(NetTextureLoader, ABackgroundOpenLoadsOnArrivalAndALateOneFindsNoManager)
{
    auto* loader = new FakeLoader();
    files.setAsyncFileSystem(loader);
    auto manager = makeManager();
    const Ogre::TOgreName arrives("Arrives.png"), late("Late.png");
    manager->request(arrives);
    manager->request(arrives);
    manager->request(late);
    ASSERT_EQ(loader->opens.size(), 2u);  // one fetch a name
    EXPECT_TRUE(manager->getTextures().at(arrives).requested);
    EXPECT_EQ(manager->getTextures().at(arrives).texture, nullptr);

    loader->opens[0].callback->onSuccess(loader->opens[0].name, loader->opens[0].userData);
    files.update();
    EXPECT_EQ(loads, 1);
    EXPECT_NE(manager->getTextures().at(arrives).texture, nullptr);

    manager.reset();
    loader->opens[1].callback->onSuccess(loader->opens[1].name, loader->opens[1].userData);
    files.update();
    EXPECT_EQ(loads, 1);
}
}  // namespace
