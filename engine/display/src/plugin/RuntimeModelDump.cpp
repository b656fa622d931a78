#include "engine/display/plugin/RuntimeModelDump.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/modelview/IModelViewInstanceController.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/render/perf/PerfDumper.h"
#include "engine/sceneobjects/EObjectResourceCollector.h"

#include <OgreException.h>
#include <OgreMaterial.h>
#include <OgreMaterialSerializer.h>
#include <OgreMesh.h>
#include <OgreMeshSerializer.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonSerializer.h>
#include <OgreSubMesh.h>

#include <filesystem>

namespace Ogre
{
namespace
{
// The mesh as the entity showed it: its sub-meshes name the worn materials while it is
// written, then get their own back (main thread, nothing draws meanwhile).
bool writeMesh(const RuntimeMesh& runtime, const std::string& path)
{
    const MeshPtr& mesh = runtime.getMesh();
    if (!mesh)
        return false;
    std::vector<std::string> own;
    for (std::size_t i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        SubMesh* sub = mesh->getSubMesh(static_cast<unsigned short>(i));
        own.push_back(sub->getMaterialName());
        if (i < runtime.getSubEntities().size() && runtime.getSubEntities()[i].material)
            sub->setMaterialName(runtime.getSubEntities()[i].material->getName(),
                                 runtime.getSubEntities()[i].material->getGroup());
    }
    bool written = true;
    try
    {
        MeshSerializer().exportMesh(mesh.get(), path);
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR,
                  "dumpRuntimeModel: mesh [" + runtime.getName() + "] not written: " + e.getDescription());
        written = false;
    }
    for (std::size_t i = 0; i < own.size(); ++i)
        mesh->getSubMesh(static_cast<unsigned short>(i))->setMaterialName(own[i], mesh->getGroup());
    return written;
}
} // namespace

std::size_t dumpRuntimeModels(const ModelViewManager& views, const std::string& folder)
{
    ObjectResourceCollection collection;
    for (const auto& entry : views.getModelViews())
    {
        auto* instance =
            dynamic_cast<IModelViewInstanceController*>(entry.second->getController(MVC_INSTANCE));
        IEObject* tree = instance ? instance->getInstance() : nullptr;
        if (auto* root = dynamic_cast<EObject*>(tree ? tree->getRoot() : nullptr))
            EObjectResourceCollector::collect(entry.first.toString(), root, collection);
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        engineLog(ENGINE_LOG_ERROR, "dumpRuntimeModel: cannot create [" + folder + "]: " + error.message());
        return 0;
    }
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::size_t written = 0;
    for (const auto& mesh : collection.meshes)
        written += writeMesh(*mesh, base + PerfDumper::fileNamePiece(mesh->getName()) + ".mesh");
    for (const auto& entry : collection.materials)
    {
        try
        {
            MaterialSerializer serializer;
            serializer.exportMaterial(
                entry.second, base + PerfDumper::fileNamePiece(entry.second->getName()) + ".material");
            ++written;
        }
        catch (const Exception& e)
        {
            engineLog(ENGINE_LOG_ERROR, "dumpRuntimeModel: material [" + entry.second->getName() +
                                            "] not written: " + e.getDescription());
        }
    }
    for (const auto& entry : collection.skeletons)
    {
        try
        {
            SkeletonSerializer().exportSkeleton(entry.second.get(),
                                                base + PerfDumper::fileNamePiece(entry.first.toString()));
            ++written;
        }
        catch (const Exception& e)
        {
            engineLog(ENGINE_LOG_ERROR, "dumpRuntimeModel: skeleton [" + entry.first.toString() +
                                            "] not written: " + e.getDescription());
        }
    }
    engineLog(ENGINE_LOG_NORMAL, "dumpRuntimeModel: " + std::to_string(collection.trees.size()) +
                                     " models, " + std::to_string(written) + " files in " + folder);
    return written;
}
} // namespace Ogre
