#include "engine/sceneobjects/SubMeshInstances.h"
#include "engine/render/material/MaterialManagerSettings.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/core/log/EngineLog.h"

#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgrePass.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace Ogre
{
std::size_t SubMeshInstances::build(const MeshPtr& mesh)
{
    mMesh = mesh;
    mRecords.clear();
    if (!mesh)
        return 0;
    MaterialManager& materials = MaterialManager::getSingleton();
    for (SubMesh* sub : mesh->getSubMeshes())
    {
        SubMeshInstance record;
        record.subMesh = sub;
        record.material = materials.getByName(sub->getMaterialName(), sub->parent->getGroup());
        if (!record.material)
            record.material = materials.getByName("BaseWhite", RGN_DEFAULT);
        mRecords.push_back(record);
    }
    return mRecords.size();
}

SubMeshInstances::SubMeshInstance* SubMeshInstances::getSubEntity(std::size_t index)
{
    if (index < mRecords.size())
        return &mRecords[index];
    engineLog(ENGINE_LOG_CRITICAL, "SubMeshInstances::getSubEntity时失败，[" + (mMesh ? mMesh->getName() : String()) +
                                       "]找不到SubEntityIndex：[" + std::to_string(index) + "]");
    return nullptr;
}

SubMeshInstances::SubMeshInstance* SubMeshInstances::getSubEntity(const std::string& name)
{
    if (mMesh)
    {
        const Mesh::SubMeshNameMap& names = mMesh->getSubMeshNameMap();
        auto it = names.find(name);
        if (it != names.end() && it->second < mRecords.size())
            return &mRecords[it->second];
    }
    engineLog(ENGINE_LOG_CRITICAL, "SubMeshInstances::getSubEntity时失败，[" + (mMesh ? mMesh->getName() : String()) +
                                       "]找不到SubEntity：[" + name + "]");
    return nullptr;
}

void SubMeshInstances::setAllVisible(bool visible)
{
    for (SubMeshInstance& record : mRecords)
        record.visible = visible;
}

bool SubMeshInstances::setSubEntityTexture(std::size_t index, const std::string& texture, bool alphaTest,
                                           int passIndex, int unitIndex)
{
    if (texture.empty())
        return false;
    SubMeshInstance* record = getSubEntity(index);
    if (!record)
        return true;
    std::string name;
    if (mMesh)
        for (const auto& entry : mMesh->getSubMeshNameMap())
            if (entry.second == index)
            {
                name = entry.first;
                break;
            }
    return applyTexture(*record, name, texture, alphaTest, passIndex, unitIndex);
}

bool SubMeshInstances::setSubEntityTexture(const std::string& name, const std::string& texture, bool alphaTest,
                                           int passIndex, int unitIndex)
{
    if (texture.empty())
        return false;
    SubMeshInstance* record = getSubEntity(name);
    if (!record)
        return true;
    return applyTexture(*record, name, texture, alphaTest, passIndex, unitIndex);
}

bool SubMeshInstances::applyTexture(SubMeshInstance& record, const std::string& subEntityName,
                                    const std::string& texture, bool alphaTest, int passIndex, int unitIndex)
{
    // Sub-entities without a name of their own are kept apart by their mesh and record.
    const std::string copyName =
        (subEntityName.empty() ? (mMesh ? mMesh->getName() : String()) + "#" +
                                     std::to_string(&record - mRecords.data())
                               : subEntityName) +
        "_copy";
    auto cached = mCopies.find(copyName);
    if (cached == mCopies.end() || record.material != cached->second)
    {
        if (cached != mCopies.end())
            record.material = cached->second;
        else
        {
            MaterialManager& materials = MaterialManager::getSingleton();
            // Another composition (another mesh with a sub-entity of that name, or an
            // earlier one of this mesh) may own the name: each keeps a copy of its own.
            std::string unique = copyName;
            for (int n = 1; materials.resourceExists(unique, RGN_DEFAULT); ++n)
                unique = copyName + "#" + std::to_string(n);
            MaterialPtr own = materials.getByName(record.subMesh->getMaterialName(), RGN_DEFAULT);
            MaterialPtr copy;
            if (own)
                copy = own->clone(unique);
            else
            {
                copy = materials.create(unique, RGN_DEFAULT);
                TextureUnitState* unit = Ext::MaterialManagerSettings::createTextureUnit(*copy->getTechnique(0)->getPass(0));
                unit->setTextureAddressingMode(TextureUnitState::TAM_CLAMP);
                unit->setTextureFiltering(FO_LINEAR, FO_LINEAR, FO_LINEAR);
            }
            mCopies[copyName] = copy;
            record.material = copy;
        }
    }
    if (!record.material || record.material->getNumTechniques() == 0)
    {
        engineLog(ENGINE_LOG_NORMAL, "子材质为空:" + (mMesh ? mMesh->getName() : String()));
        return false;
    }
    for (Technique* technique : record.material->getTechniques())
        if (!EntityHelper::setPassTexture(technique, passIndex, unitIndex, texture, alphaTest))
            return false;
    return true;
}
} // namespace Ogre
