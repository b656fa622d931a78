#include "engine/render/mesh/SubMeshFixedFuncConversion.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/fixedfunc/FixedFuncEmuShaderManager.h"
#include "engine/render/fixedfunc/VertexBufferDeclaration.h"
#include "engine/render/mesh/MeshAdditions.h"

#include <OgreException.h>
#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreStringConverter.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Ogre
{
namespace
{
const char* const SUFFIX = "_FixedFuncEmuShader";

std::size_t indexOf(const SubMesh& subMesh)
{
    const Mesh::SubMeshList& list = subMesh.parent->getSubMeshes();
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), &subMesh) - list.begin());
}

std::string replaced(std::string text, char from, char to)
{
    std::replace(text.begin(), text.end(), from, to);
    return text;
}
} // namespace

void fillVertexBufferDeclaration(const SubMesh& subMesh, VertexBufferDeclaration& declaration)
{
    const Mesh& mesh = *subMesh.parent;
    const VertexData* data = subMesh.useSharedVertices ? mesh.sharedVertexData : subMesh.vertexData;
    if (data && data->vertexDeclaration)
        declaration.setElements(*data->vertexDeclaration);
    else
        declaration.elements.clear();
    const VertexBoneAssignments* holder = nullptr;
    std::shared_ptr<Ext::MeshAdditions> additions = Ext::MeshAdditions::find(mesh);
    if (additions)
    {
        if (subMesh.useSharedVertices)
            holder = &additions->mVertexBoneAssignments;
        else if (const Ext::MeshAdditions::SubMeshAdditions* own = additions->findSubMesh(indexOf(subMesh)))
            holder = &own->mVertexBoneAssignments;
    }
    declaration.boneCount = holder ? static_cast<std::int32_t>(holder->mBlendIndexToBoneIndexMap.size()) : 0;
    declaration.weightsPerVertex = holder ? holder->mNumBlendWeightsPerVertex : 0;
    declaration.skinned = mesh.hasSkeleton() && declaration.boneCount >= 1 && declaration.weightsPerVertex != 0;
}

void convertToFixedFuncEmuShader(SubMesh& subMesh, const FixedFuncEmuConfig& config, bool planarShadow,
                                 const float shadowPlane[4], const float shadowLight[4])
{
    const std::string materialName = subMesh.getMaterialName();
    if (materialName.find(SUFFIX) != std::string::npos)
        return;
    Mesh& mesh = *subMesh.parent;
    String base;
    String path;
    StringUtil::splitFilename(mesh.getName(), base, path);
    base = replaced(replaced(replaced(base, '/', '_'), '\\', '_'), '.', '_');
    const std::string index = subMesh.useSharedVertices ? std::string("all") : std::to_string(indexOf(subMesh));
    const std::string name = base + index + "_" + materialName + SUFFIX;

    MaterialManager& materials = MaterialManager::getSingleton();
    if (!materials.resourceExists(name, mesh.getGroup()))
    {
        MaterialPtr source = materials.getByName(materialName, mesh.getGroup());
        if (!source)
            source = materials.getByName("BaseWhite", RGN_INTERNAL);
        MaterialPtr made = materials.create(name, mesh.getGroup());
        if (source)
            source->copyDetailsTo(made);
        String originFile;
        String originDirectory;
        StringUtil::splitFilename(mesh.getOrigin(), originFile, originDirectory);
        made->_notifyOrigin(originDirectory + replaced(replaced(name, '/', '_'), '\\', '_') + ".material");
        made->load();
        VertexBufferDeclaration declaration;
        fillVertexBufferDeclaration(subMesh, declaration);
        FixedFuncEmuShaderManager* manager = FixedFuncEmuShaderManager::getSingletonPtr();
        if (!manager)
            OGRE_EXCEPT(Exception::ERR_INVALID_STATE, "no fixed-function emulation",
                        "convertToFixedFuncEmuShader");
        manager->convertMaterial(config, made, declaration, planarShadow, shadowPlane, shadowLight);
    }
    subMesh.setMaterialName(name, mesh.getGroup());
}

bool convertToFixedFuncEmuShader(Mesh& mesh, const FixedFuncEmuConfig& config, bool planarShadow,
                                 const float shadowPlane[4], const float shadowLight[4])
{
    std::vector<std::string> remembered;
    for (const SubMesh* subMesh : mesh.getSubMeshes())
        remembered.push_back(subMesh->getMaterialName());
    try
    {
        for (SubMesh* subMesh : mesh.getSubMeshes())
            convertToFixedFuncEmuShader(*subMesh, config, planarShadow, shadowPlane, shadowLight);
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, mesh.getName() + "没法使用固定管线转换到Shader材质，强制使用软件蒙皮。错误原因：" +
                                        e.getFullDescription() + "\r\n");
        for (std::size_t i = 0; i < remembered.size(); ++i)
            mesh.getSubMesh(static_cast<unsigned short>(i))->setMaterialName(remembered[i], mesh.getGroup());
        return false;
    }
    return true;
}
} // namespace Ogre
