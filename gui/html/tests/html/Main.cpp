#include "HtmlGuiFixture.h"

#include <CEGUI/RendererModules/Null/Renderer.h>

namespace {
class NullGuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        engine_ = std::make_unique<HtmlGuiTest::EngineHtml>();
        new HtmlGuiTest::MemoryLogger();
        renderer_ = &CEGUI::NullRenderer::create();
        renderer_->setDisplaySize(CEGUI::Sizef(800, 600));
        CEGUI::System::create(*renderer_);
        HtmlGuiTest::prepareHtmlGui();
    }
    void TearDown() override
    {
        CEGUI::WindowManager::getSingleton().destroyAllWindows();
        CEGUI::WindowManager::getSingleton().cleanDeadPool();
        CEGUI::HtmlModule::shutdown();
        CEGUI::System::destroy();
        CEGUI::NullRenderer::destroy(*renderer_);
        delete CEGUI::Logger::getSingletonPtr();
        engine_.reset();
    }

private:
    std::unique_ptr<HtmlGuiTest::EngineHtml> engine_;
    CEGUI::NullRenderer* renderer_ = nullptr;
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new NullGuiEnvironment);
}  // namespace
