#pragma once
// A CEGUI System on the NullRenderer for the whole test program, and a clean tree per test.
#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Null/Renderer.h>
#include <gtest/gtest.h>

#include "engine/core/property/PropertySystem.h"
#include "gui/widgets/WidgetRegistration.h"

class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!CEGUI::System::getSingletonPtr()) {
            // The engine's registry, which the engine root keeps in the client.
            engineProperties_ = new Ogre::PropertySystem;
            CEGUI::DefaultLogger* log = new CEGUI::DefaultLogger();
            log->setLogFilename("cegui-test.log");
            // A display size before the System exists: the cursor's constraint derives from it.
            renderer_ = &CEGUI::NullRenderer::create();
            renderer_->setDisplaySize(CEGUI::Sizef(800, 600));
            CEGUI::System::create(*renderer_);
            CEGUI::WidgetRegistration::registerAll();
            // A real font for the widgets that measure text (fonts-dejavu-core).
            auto* resources = static_cast<CEGUI::DefaultResourceProvider*>(
                CEGUI::System::getSingleton().getResourceProvider());
            resources->setResourceGroupDirectory("fonts", "/usr/share/fonts/truetype/dejavu/");
            CEGUI::FontManager::getSingleton().createFreeTypeFont("TestFont", 12, true, "DejaVuSans.ttf", "fonts");
        }
    }
    void TearDown() override
    {
        CEGUI::WidgetRegistration::unregisterAll();
        CEGUI::System::destroy();
        CEGUI::NullRenderer::destroy(*renderer_);
        delete CEGUI::Logger::getSingletonPtr();
        delete engineProperties_;
    }

private:
    CEGUI::NullRenderer* renderer_ = nullptr;
    Ogre::PropertySystem* engineProperties_ = nullptr;
};

class GuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CEGUI::System::getSingleton().notifyDisplaySizeChanged(CEGUI::Sizef(800, 600));
        sheet = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Root");
        sheet->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
    }
    void TearDown() override
    {
        context().setRootWindow(nullptr);
        CEGUI::WindowManager::getSingleton().destroyAllWindows();
        CEGUI::WindowManager::getSingleton().cleanDeadPool();
    }
    static CEGUI::GUIContext& context() { return CEGUI::System::getSingleton().getDefaultGUIContext(); }
    CEGUI::Window* child(CEGUI::Window* parent, const char* name, float x, float y, float w, float h)
    {
        CEGUI::Window* win = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", name);
        win->setArea(CEGUI::URect(CEGUI::UDim(0, x), CEGUI::UDim(0, y), CEGUI::UDim(0, x + w), CEGUI::UDim(0, y + h)));
        parent->addChild(win);
        return win;
    }

    CEGUI::Window* sheet = nullptr;
};
