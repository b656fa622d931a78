// The render layer's start table: managers, property sets and object factories that the
// engine root creates beside OGRE's, in the order it starts them.
#include "engine/render/root/RootTable.h"

#include "engine/core/object/TObjectFactory.h"
#include "engine/render/cursor/CursorManager.h"
#include "engine/render/ddslink/DDSLinkFile.h"
#include "engine/render/fixedfunc/FixedFuncEmuShaderDefinition.h"
#include "engine/render/gpu/GpuProgramParametersFactory.h"
#include "engine/render/material/MatBinScriptLoader.h"
#include "engine/render/material/MaterialManagerSettings.h"
#include "engine/render/mesh/MeshLoading.h"
#include "engine/render/particle/BillboardParticleRenderer.h"
#include "engine/render/particle/BillboardSetFactory.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderObjectMakers.h"
#include "engine/render/reflect/RenderReflection.h"
#include "engine/render/resfile/ResourceFileManager.h"
#include "engine/render/resource/ResourceLoaderObjectFactory.h"
#include "engine/render/root/DrawUPSetting.h"
#include "engine/render/root/Root.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/render/scene/SceneManagerFactory.h"
#include "engine/render/scene/SceneNodeFactory.h"
#include "engine/render/skeleton/BoneFactory.h"
#include "engine/render/script/UVAnimTranslatorManager.h"
#include "engine/render/staticgeom/StaticGeometry.h"
#include "engine/render/texture/ResourceLoadingFallback.h"

#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManagerEnumerator.h>
#include <OgreTextureManager.h>

#include <memory>

namespace Ogre
{
namespace Ext
{
namespace
{
// What the rows below start; there is at most one root at a time.
std::unique_ptr<SceneManagerFactory> s_sceneManagerFactory;
std::unique_ptr<MatBinScriptLoader> s_matBinLoader;
std::unique_ptr<UVAnimTranslatorManager> s_uvAnimTranslators;

void startSceneManagerFactory(Root& root)
{
    s_sceneManagerFactory.reset(new SceneManagerFactory);
    root.addSceneManagerFactory(s_sceneManagerFactory.get());
}

// OGRE destroys the factory's scene managers with it; its shutdown may have taken the
// enumerator, and the scene managers, down already.
void stopSceneManagerFactory(Root&)
{
    SceneManagerEnumerator* enumerator = SceneManagerEnumerator::getSingletonPtr();
    if (s_sceneManagerFactory && enumerator)
        enumerator->removeFactory(s_sceneManagerFactory.get());
    s_sceneManagerFactory.reset();
}

void startMatBinScriptLoader(Root&)
{
    s_matBinLoader.reset(new MatBinScriptLoader);
    s_matBinLoader->install();
}

void stopMatBinScriptLoader(Root&)
{
    s_matBinLoader.reset();
}

void startUVAnimTranslatorManager(Root&)
{
    s_uvAnimTranslators.reset(new UVAnimTranslatorManager);
    s_uvAnimTranslators->install();
}

void stopUVAnimTranslatorManager(Root&)
{
    if (s_uvAnimTranslators)
        s_uvAnimTranslators->uninstall();
    s_uvAnimTranslators.reset();
}

void startStaticGeometryMaker(Root&)
{
    SceneManager::setStaticGeometryMaker(
        [](Ogre::SceneManager* owner, const String& name) -> Ogre::StaticGeometry* {
            return new StaticGeometry(owner, name);
        });
}

void stopStaticGeometryMaker(Root&)
{
    SceneManager::setStaticGeometryMaker(SceneManager::StaticGeometryMaker());
}

void createPropertySets(Root&)
{
    RenderReflection::createPropertySets();
}

void removePropertySets(Root&)
{
    RenderReflection::removePropertySets();
}

void registerReflectionFactories(Root&)
{
    RenderReflection::registerFactories();
}

// The adapters reach the objects that the factories' classes wrap: they go first.
void unregisterReflectionFactories(Root&)
{
    AdapterTable::clear();
    RenderReflection::unregisterFactories();
}

void startResourceFileManager(Root&)
{
    new ResourceFileManager;
}

void stopResourceFileManager(Root&)
{
    delete ResourceFileManager::getSingletonPtr();
}

// OGRE's texture filtering setting reaches its texture manager, which the render system
// makes with its first window; the GL plug-in applies the settings then.
void applyMaterialSettings(Root&)
{
    if (TextureManager::getSingletonPtr())
        MaterialManagerSettings::apply(MaterialManager::getSingleton());
}

ObjectFactory* createResourceLoaderObjectFactory(Root&)
{
    return new ResourceLoaderObjectFactory;
}

ObjectFactory* createDDSLinkFileFactory(Root&)
{
    return new TObjectFactory<DDSLinkFile>;
}

void installObjectMakers(Root&)
{
    RenderObjectMakers::install();
}

void uninstallObjectMakers(Root&)
{
    RenderObjectMakers::uninstall();
}

ObjectFactory* createNodeFactory(Root&)
{
    return new SceneNodeFactory(true);
}

ObjectFactory* createSceneNodeFactory(Root&)
{
    return new SceneNodeFactory(false);
}

ObjectFactory* createGpuProgramParametersFactory(Root&)
{
    return new GpuProgramParametersFactory;
}

ObjectFactory* createBoneFactory(Root&)
{
    return new BoneFactory;
}

void startDrawUPSetting(Root&)
{
    new DrawUPSetting;
}

void stopDrawUPSetting(Root&)
{
    delete DrawUPSetting::getSingletonPtr();
}

void startResourceLoadingFallback(Root&)
{
    auto* fallback = new ResourceLoadingFallback;
    fallback->setFallback("Texture", ResourceLoadingFallback::TEXTURE_FALLBACK, "纹理打开失败：", "，使用默认纹理代替");
    ResourceGroupManager::getSingleton().setLoadingListener(fallback);
}

void stopResourceLoadingFallback(Root&)
{
    ResourceLoadingFallback* fallback = ResourceLoadingFallback::getSingletonPtr();
    ResourceGroupManager& groups = ResourceGroupManager::getSingleton();
    if (groups.getLoadingListener() == fallback)
        groups.setLoadingListener(nullptr);
    delete fallback;
}

void startMeshLoading(Root&)
{
    MeshLoading::install();
}

void stopMeshLoading(Root&)
{
    MeshLoading::uninstall();
}

std::unique_ptr<CursorFrameUpdater> s_cursorUpdater;

void startCursorManager(Root& root)
{
    auto* cursors = new CursorManager;
    s_cursorUpdater.reset(new CursorFrameUpdater(*cursors));
    root.addFrameListener(s_cursorUpdater.get());
}

void stopCursorManager(Root& root)
{
    if (s_cursorUpdater)
        root.removeFrameListener(s_cursorUpdater.get());
    s_cursorUpdater.reset();
    delete CursorManager::getSingletonPtr();
}

std::unique_ptr<BillboardParticleRendererFactory> s_billboardRenderers;

std::unique_ptr<BillboardSetFactory> s_billboardSets;

// Billboard sets, standalone or drawn for particles, are the engine's (render offset).
void startBillboardParticleRenderer(Root&)
{
    s_billboardRenderers.reset(new BillboardParticleRendererFactory);
    s_billboardRenderers->install();
    s_billboardSets.reset(new BillboardSetFactory);
    s_billboardSets->install();
}

void stopBillboardParticleRenderer(Root&)
{
    if (s_billboardSets)
        s_billboardSets->uninstall();
    s_billboardSets.reset();
    if (s_billboardRenderers)
        s_billboardRenderers->uninstall();
    s_billboardRenderers.reset();
}

ObjectFactory* createVertexDefinitionFactory(Root&)
{
    return new FixedFuncEmuShaderDefinitionFactory<HlslFixedFuncEmuVertexShaderDefinition>;
}

ObjectFactory* createPixelDefinitionFactory(Root&)
{
    return new FixedFuncEmuShaderDefinitionFactory<HlslFixedFuncEmuPixelShaderDefinition>;
}

// Rows join as their classes are built; the root runs them in this order.
const RootTableRow s_rows[] = {
    {RootTableRow::MANAGER, "SceneManagerFactory", nullptr, startSceneManagerFactory, stopSceneManagerFactory},
    {RootTableRow::MANAGER, "MaterialManagerSettings", nullptr, applyMaterialSettings, nullptr},
    {RootTableRow::MANAGER, "MatBinScriptLoader", nullptr, startMatBinScriptLoader, stopMatBinScriptLoader},
    {RootTableRow::MANAGER, "UVAnimTranslatorManager", nullptr, startUVAnimTranslatorManager,
     stopUVAnimTranslatorManager},
    {RootTableRow::MANAGER, "ResourceFileManager", nullptr, startResourceFileManager, stopResourceFileManager},
    {RootTableRow::MANAGER, "DrawUPSetting", nullptr, startDrawUPSetting, stopDrawUPSetting},
    {RootTableRow::MANAGER, "StaticGeometryMaker", nullptr, startStaticGeometryMaker, stopStaticGeometryMaker},
    {RootTableRow::MANAGER, "ResourceLoadingFallback", nullptr, startResourceLoadingFallback,
     stopResourceLoadingFallback},
    {RootTableRow::MANAGER, "MeshLoading", nullptr, startMeshLoading, stopMeshLoading},
    {RootTableRow::PROPERTY_SET, "RenderReflection", nullptr, createPropertySets, removePropertySets},
    {RootTableRow::MANAGER, "RenderReflectionFactories", nullptr, registerReflectionFactories,
     unregisterReflectionFactories},
    {RootTableRow::MANAGER, "RenderObjectMakers", nullptr, installObjectMakers, uninstallObjectMakers},
    {RootTableRow::OBJECT_FACTORY, "Node", createNodeFactory, nullptr, nullptr},
    {RootTableRow::OBJECT_FACTORY, "SceneNode", createSceneNodeFactory, nullptr, nullptr},
    {RootTableRow::OBJECT_FACTORY, "GpuProgramParameters", createGpuProgramParametersFactory, nullptr, nullptr},
    {RootTableRow::OBJECT_FACTORY, "ResourceLoaderObject", createResourceLoaderObjectFactory, nullptr, nullptr},
    {RootTableRow::OBJECT_FACTORY, "Bone", createBoneFactory, nullptr, nullptr},
    {RootTableRow::OBJECT_FACTORY, "DDSLinkFile", createDDSLinkFileFactory, nullptr, nullptr},
    {RootTableRow::MANAGER, "CursorManager", nullptr, startCursorManager, stopCursorManager},
    {RootTableRow::MANAGER, "BillboardParticleRenderer", nullptr, startBillboardParticleRenderer,
     stopBillboardParticleRenderer},
    {RootTableRow::OBJECT_FACTORY, "HlslFixedFuncEmuVertexShaderDefinition", createVertexDefinitionFactory, nullptr,
     nullptr},
    {RootTableRow::OBJECT_FACTORY, "HlslFixedFuncEmuPixelShaderDefinition", createPixelDefinitionFactory, nullptr,
     nullptr},
};
} // namespace

const RootTableRow* rootTable(std::size_t& count)
{
    count = sizeof(s_rows) / sizeof(s_rows[0]);
    return s_rows;
}
} // namespace Ext
} // namespace Ogre
