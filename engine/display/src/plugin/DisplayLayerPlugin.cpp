#include "engine/display/plugin/DisplayLayerPlugin.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/name/TOgreName.h"
#include "engine/core/object/ClassInfo.h"
#include "engine/display/camera/CameraWrapper.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/facade/ProcessMonitor.h"
#include "engine/display/modelview/IModelViewInstanceController.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/operator/ISceneOperator.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"
#include "engine/display/plugin/RuntimeModelDump.h"
#include "engine/display/renderer/DisplayOverlays.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/settings/DisplaySetting.h"
#include "engine/render/perf/PerfDumper.h"
#include "engine/sceneobjects/IEObjectSystem.h"

#include <OgreStringConverter.h>


namespace Ogre
{
namespace
{
DisplayLayer* s_built = nullptr;

bool is(const String& name, const char* command)
{
    return StringUtil::match(name, command, false);
}

String makeHelp()
{
    struct Entry
    {
        const char* description;
        const char* usage;
    };
    static const Entry entries[] = {
        {"显示FPS：", "ShowFps true|false"},
        {"设置最多显示主角周围多少玩家：", "setMaxModel 0~9999999"},
        {"禁用CEGUI：", "DisableGUI true|false"},
        {"隐藏主Overlay（血条、飘字）：", "DisableMainOverlay true|false"},
        {"屏蔽模型骨骼动画：", "DisableSkeleton true|false"},
        {"设置粒子显示的百分比：", "SetEffectPerfScale 0~1"},
        {"设置某个类型的技能轨迹是否显示：", "DisableTrack TrackClassName,true|false"},
        {"设置某个类型的子光效是否显示：", "DisableEffect EffectElementClassName,true|false"},
        {"设置某个类型的EObject是否显示：", "DisableEObject EObjectClassName,true|false"},
        {"显示碰撞体模型：", "ShowDebugMesh true|false"},
        {"显示日志窗口：", "ShowLogGUI true|false"},
        {"显示TimeSpan窗口：", "ShowTimeSpanGUI true|false"},
        {"显示DebuggerGUI窗口：", "ShowDebuggerGUI true|false"},
        {"禁用渲染更新所有怪物和玩家：", "SetDisableRenderAndUpdate true|false"},
        {"设置场景缩放：", "SetSceneScale 0.1~10"},
        {"保存运行时模型信息: ", "dumpRuntimeModel"},
        {"把运行时性能信息保存：", "dumpAll"},
    };
    static const char* const usageOnly[] = {"dumpTextures",      "dumpOgreObjects", "dumpMemory",
                                            "dumpOgreNames",     "dumpSceneManagers", "dumpMeshs",
                                            "dumpResources",     "dumpSounds",      "dumpGUI"};
    String text;
    for (const Entry& e : entries)
        text += String(e.description) + "\n    " + e.usage + "\n\n";
    for (const char* usage : usageOnly)
        text += String("    ") + usage + "\n\n";
    return text;
}
} // namespace

const String DisplayLayerPlugin::PLUGIN_NAME = "DisplayLayer";

const String& DisplayLayerPlugin::helpText()
{
    static const String text = makeHelp();
    return text;
}

void DisplayLayerPlugin::initialise()
{
    if (s_built)
        return;
    s_built = new DisplayLayer;
    if (!Renderer::getSingletonPtr())
        new Renderer;
    // The UI animation factory registers with the UI animations.
    s_built->setProcessMonitor(new ProcessMonitor);
    auto* settings = new DisplaySetting;
    if (const DisplayLayerOptions* applying = Renderer::getSingletonPtr()->getApplyingOptions())
        settings->applyOptions(*applying);
    else
        settings->load();
    s_built->setDisplaySetting(settings);
    // The camera comes with the renderer's post-initialisation and reaches the orbit through
    // setCamera. Sound settings and the other wrappers join with their systems.
    s_built->setCameraWrapper(new CameraWrapper(Renderer::getSingletonPtr()->getCamera()));
}

void DisplayLayerPlugin::shutdown()
{
    delete Renderer::getSingletonPtr();
    delete s_built;
    s_built = nullptr;
}

bool DisplayLayerPlugin::disableEObject(const String& value, String* result)
{
    const std::size_t comma = value.find(',');
    const String className = value.substr(0, comma);
    const bool on = comma == String::npos ? true : StringConverter::parseBool(value.substr(comma + 1));
    const ClassInfo* info = ClassInfo::findByName(TOgreName(className.c_str()));
    if (!info)
        return false;
    IEObjectSystem* objects = IEObjectSystem::getSingletonPtr();
    static const std::set<std::string> none;
    const std::set<std::string>& switchable = objects ? objects->getSwitchableTypeNames() : none;
    if (objects && switchable.count(className))
    {
        objects->disableClass(info, on);
        objects->refreshDisabledObjects();
        if (result)
        {
            *result = "已屏蔽EObject类型：";
            for (const std::string& disabled : objects->getDisabledClassNames())
                *result += "," + disabled;
        }
    }
    else if (result)
    {
        *result = "找不到屏蔽EObject类型：" + className;
    }
    if (result)
    {
        *result += "\n待屏蔽EObject类型：";
        for (const std::string& name : switchable)
            *result += "," + name;
    }
    return true;
}

bool DisplayLayerPlugin::handleMessage(const String& name, const String& value, String* result)
{
    Renderer* renderer = Renderer::getSingletonPtr();
    if (is(name, "Help"))
    {
        if (result)
            *result = helpText();
        return true;
    }
    if (is(name, "ShowFPS"))
    {
        if (renderer)
            renderer->showFPS(StringConverter::parseBool(value));
        return true;
    }
    if (is(name, "DisableMainOverlay"))
    {
        if (renderer)
            DisplayOverlays::setVisible(renderer->getMainOverlay(), !StringConverter::parseBool(value));
        return true;
    }
    if (is(name, "DisableEObject"))
        return disableEObject(value, result);
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    ModelViewManagerWrapper* characters = layer ? layer->getCharacters() : nullptr;
    if (is(name, "DisableSkeleton"))
    {
        ModelViewInstanceController::setSkeletonsDisabled(StringConverter::parseBool(value));
        // Each view applies its own state again, now under the new switch.
        if (characters)
            for (const auto& entry : characters->getModelViewManager()->getModelViews())
                if (auto* instance =
                        dynamic_cast<IModelViewInstanceController*>(entry.second->getController(MVC_INSTANCE)))
                    instance->setSkeletonDisabled(instance->isSkeletonDisabled());
        return true;
    }
    if (is(name, "SetDisableRenderAndUpdate"))
    {
        if (characters)
            characters->getModelViewManager()->setHideAll(StringConverter::parseBool(value));
        return true;
    }
    if (is(name, "setMaxModel"))
    {
        if (characters)
            characters->setMaxShownModelViews(StringConverter::parseInt(value));
        return true;
    }
    if (is(name, "dumpRuntimeModel") || is(name, "dumpAll"))
    {
        if (is(name, "dumpAll"))
            PerfDumper().dumpAll();
        if (characters)
            dumpRuntimeModels(*characters->getModelViewManager(), std::string(PerfDumper::DUMP_FOLDER) + "/runTimeModel/");
        return true;
    }
    struct DumpCommand
    {
        const char* name;
        void (PerfDumper::*run)();
    };
    static const DumpCommand dumps[] = {
        {"dumpTextures", &PerfDumper::dumpTextures},       {"dumpSceneManagers", &PerfDumper::dumpSceneManagers},
        {"dumpMeshs", &PerfDumper::dumpMeshs},             {"dumpResources", &PerfDumper::dumpResources},
        {"dumpOgreObjects", &PerfDumper::dumpOgreObjects}, {"dumpSounds", &PerfDumper::dumpSounds},
        {"dumpMemory", &PerfDumper::dumpMemory},           {"dumpOgreNames", &PerfDumper::dumpOgreNames},
    };
    for (const DumpCommand& dump : dumps)
    {
        if (is(name, dump.name))
        {
            PerfDumper dumper;
            (dumper.*dump.run)();
            return true;
        }
    }
    if (is(name, "SetSceneScale"))
    {
        // Nothing without a 2D scene operator.
        if (ISceneOperator* scene2D = layer ? layer->getScene2DOperator() : nullptr)
        {
            const float scale = StringConverter::parseReal(value);
            const float both[2] = {scale, scale};
            scene2D->setViewScale(both);
        }
        return true;
    }
    return false;
}
} // namespace Ogre
