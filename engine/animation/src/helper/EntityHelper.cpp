#include "engine/animation/helper/EntityHelper.h"
#include "engine/render/material/MaterialManagerSettings.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/propcontainer/ObjectMapProperty.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/skeleton/AnimationStateSetAdapter.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreGpuProgramParams.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRoot.h>
#include <OgreSkeletonInstance.h>
#include <OgreStringConverter.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreTagPoint.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <algorithm>
#include <unordered_map>

namespace Ogre
{
const char* const EntityHelper::DEPTH_PREPASS_NAME = "DW";
const char* const EntityHelper::SILHOUETTE_SCHEME = "ImageSilhouette";

namespace
{
const char* const CLONE_PREFIX = "_ehclone_";

// The helper records kept beside OGRE's entities (main thread only, like the scene).
std::unordered_map<const Entity*, EntityHelper*>& helperRecords()
{
    static std::unordered_map<const Entity*, EntityHelper*> records;
    return records;
}

ColourValue passColour(const Pass* pass, int channel)
{
    switch (channel)
    {
    case EntityHelper::DIFFUSE:
        return pass->getDiffuse();
    case EntityHelper::EMISSIVE:
        return pass->getSelfIllumination();
    case EntityHelper::AMBIENT:
        return pass->getAmbient();
    default:
        return pass->getSpecular();
    }
}

void setPassColour(Pass* pass, int channel, const ColourValue& colour)
{
    switch (channel)
    {
    case EntityHelper::DIFFUSE:
        pass->setDiffuse(colour);
        break;
    case EntityHelper::EMISSIVE:
        pass->setSelfIllumination(colour);
        break;
    case EntityHelper::AMBIENT:
        pass->setAmbient(colour);
        break;
    default:
        pass->setSpecular(colour);
        break;
    }
}

bool writesNoColour(const Pass* pass)
{
    return !pass->getColourWriteEnabled();
}

// The depth pre-pass of a technique (a first pass that writes depth and no colour).
Pass* depthPrePass(Technique* technique)
{
    if (technique->getNumPasses() == 0)
        return nullptr;
    Pass* first = technique->getPass(0);
    return writesNoColour(first) && first->getDepthWriteEnabled() ? first : nullptr;
}

Pass* firstRealPass(Technique* technique)
{
    Pass* pre = depthPrePass(technique);
    if (!pre)
        return technique->getNumPasses() ? technique->getPass(0) : nullptr;
    return technique->getNumPasses() > 1 ? technique->getPass(1) : nullptr;
}

std::string meshNameOf(const MovableObject* object)
{
    if (object && object->getMovableType() == EntityFactory::FACTORY_TYPE_NAME)
    {
        const Entity* entity = static_cast<const Entity*>(object);
        if (entity->getMesh())
            return entity->getMesh()->getName();
    }
    return std::string();
}

std::vector<Entity*> entityAndLods(Entity* entity)
{
    std::vector<Entity*> entities;
    if (!entity)
        return entities;
    entities.push_back(entity);
    for (size_t i = 0; i < entity->getNumManualLodLevels(); ++i)
        if (Entity* lod = entity->getManualLodLevel(i); lod && lod != entity)
            entities.push_back(lod);
    return entities;
}

bool isTransparencyScheme(const String& scheme)
{
    return scheme == "shader_pipe_line" || scheme == "fixed_pipe_line" || scheme == MaterialManager::DEFAULT_SCHEME_NAME;
}

void setColourOperation(TextureUnitState* unit, const LayerBlendModeEx& mode)
{
    unit->setColourOperationEx(mode.operation, mode.source1, mode.source2, mode.colourArg1, mode.colourArg2,
                               mode.factor);
}
} // namespace

EntityHelper::EntityHelper(Entity* entity) : mEntity(entity) {}

EntityHelper::~EntityHelper()
{
    if (mEntity)
    {
        auto it = helperRecords().find(mEntity);
        if (it != helperRecords().end() && it->second == this)
            helperRecords().erase(it);
        if (mEntity->getListener() == this)
            mEntity->setListener(nullptr);
    }
    dropAnimTree();
    for (BlendingMap& map : mBlendings)
    {
        for (auto& entry : map)
            delete entry.second;
        map.clear();
    }
    MaterialManager* materials = MaterialManager::getSingletonPtr();
    if (materials)
        for (const auto& clone : mCloneCache)
            materials->remove(clone.second);
    clearMaterialRecords();
}

EntityHelper* EntityHelper::getEntityHelper(Entity* entity)
{
    if (!entity)
        return nullptr;
    auto it = helperRecords().find(entity);
    if (it != helperRecords().end())
        return it->second;
    EntityHelper* helper = new EntityHelper(entity);
    helperRecords()[entity] = helper;
    helper->listenToEntity();
    return helper;
}

EntityHelper* EntityHelper::findEntityHelper(const Entity* entity)
{
    auto it = helperRecords().find(entity);
    return it != helperRecords().end() ? it->second : nullptr;
}

void EntityHelper::listenToEntity()
{
    if (mEntity)
        mEntity->setListener(this);
}

void EntityHelper::addListener(MovableObject::Listener* listener)
{
    if (listener && std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.push_back(listener);
}

void EntityHelper::removeListener(MovableObject::Listener* listener)
{
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
}

bool EntityHelper::objectRendering(const MovableObject* object, const Camera* camera)
{
    // Called per camera; the helper's work is once a frame.
    Root* root = Root::getSingletonPtr();
    const unsigned long frame = root ? root->getNextFrameNumber() : 0;
    if (frame != mLastUpdateFrame)
    {
        mLastUpdateFrame = frame;
        update();
        if (mTreeInstance)
            mTreeInstance->applyTree(frame);
    }
    bool render = true;
    for (MovableObject::Listener* listener : std::vector<MovableObject::Listener*>(mListeners))
        render = listener->objectRendering(object, camera) && render;
    return render;
}

void EntityHelper::objectDestroyed(MovableObject* object)
{
    for (MovableObject::Listener* listener : std::vector<MovableObject::Listener*>(mListeners))
        listener->objectDestroyed(object);
    if (object != mEntity)
        return;
    // OGRE still tells the listener of the detach from its node after this call: it
    // must not find a helper that is gone.
    if (object->getListener() == this)
        object->setListener(nullptr);
    auto it = helperRecords().find(mEntity);
    const bool owned = it != helperRecords().end() && it->second == this;
    if (owned)
        helperRecords().erase(it);
    // Only the movable-object part of the entity is left: nothing may ask it now.
    mEntity = nullptr;
    dropAnimTree();
    if (owned)
        delete this;
}

// ---- entities and meshes ----------------------------------------------------------

Entity* EntityHelper::createEntity(const std::string& name, const std::string& meshName)
{
    MeshPtr mesh;
    try
    {
        mesh = MeshManager::getSingleton().load(meshName, ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                                HardwareBuffer::HBU_STATIC_WRITE_ONLY,
                                                HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_NORMAL, error.getDescription());
    }
    if (!mesh)
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS,
                    "'mesh' parameter required when constructing an Entity. EntityName:[" + name + "]",
                    "EntityHelper::createEntity");
    // Entity's constructors are OGRE's own: its factory builds it.
    MovableObjectFactory* factory = Root::getSingleton().getMovableObjectFactory(EntityFactory::FACTORY_TYPE_NAME);
    NameValuePairList params{{"mesh", mesh->getName()}, {"resourceGroup", mesh->getGroup()}};
    auto* entity = static_cast<Entity*>(factory->createInstance(name, nullptr, &params));
    if (!entity->isInitialised())
    {
        factory->destroyInstance(entity);
        OGRE_EXCEPT(Exception::ERR_INTERNAL_ERROR,
                    "某些原因（后台载入Mesh中？）导致没法成功创建Entity:[" + name + "] MeshName:[" + meshName + "]",
                    "EntityHelper::createEntity");
    }
    return entity;
}

void EntityHelper::destroyEntity(Entity* entity)
{
    if (!entity)
        return;
    const std::string meshName = entity->getMesh() ? entity->getMesh()->getName() : std::string();
    const std::string meshGroup = entity->getMesh() ? entity->getMesh()->getGroup() : std::string();
    if (SceneManager* manager = entity->_getManager())
        manager->destroyMovableObject(entity);
    else
        Root::getSingleton().getMovableObjectFactory(EntityFactory::FACTORY_TYPE_NAME)->destroyInstance(entity);
    if (!meshName.empty())
        MeshManager::getSingleton().remove(meshName, meshGroup);
}

MeshPtr EntityHelper::loadMeshWithMaterials(const std::string& meshName)
{
    MeshPtr mesh = MeshManager::getSingleton().load(meshName, ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    if (!mesh)
        return mesh;
    for (const SubMesh* subMesh : mesh->getSubMeshes())
        if (MaterialPtr material = MaterialManager::getSingleton().getByName(subMesh->getMaterialName(), mesh->getGroup()))
            material->load();
    return mesh;
}

// ---- bones ---------------------------------------------------------------------------

TagPoint* EntityHelper::attachObjectToBone(MovableObject* object, const std::string& boneName,
                                           const Quaternion& offsetOrientation, const Vector3& offsetPosition)
{
    const std::string objectName = object ? object->getName() : std::string();
    const std::string objectMesh = meshNameOf(object);
    if (!mEntity || !mEntity->getMesh())
    {
        engineLog(ENGINE_LOG_NORMAL, "EntityHelper::attachObjectToBone 正在绑定MO[" + objectName + "]" + objectMesh +
                                         "到EntityHelper的骨点[" + boneName + "]上时出错，EntityHelper未创建。");
        return nullptr;
    }
    const std::string head = "EntityHelper::attachObjectToBone 正在绑定MO[" + objectName + "]" + objectMesh +
                             "到EntityHelper[" + mEntity->getName() + "]模型[" + mEntity->getMesh()->getName() +
                             "]的骨点[" + boneName + "]上时出错，";
    if (!object)
    {
        engineLog(ENGINE_LOG_NORMAL, head + "MO为空。");
        return nullptr;
    }
    if (object->isAttached())
    {
        engineLog(ENGINE_LOG_NORMAL, head + "MO已绑定到其他地方。");
        return nullptr;
    }
    if (!mEntity->hasSkeleton())
    {
        engineLog(ENGINE_LOG_NORMAL, head + "EntityHelper没有骨骼。");
        return nullptr;
    }
    if (!mEntity->getSkeleton()->hasBone(boneName))
    {
        engineLog(ENGINE_LOG_NORMAL, head + "EntityHelper没有这个骨点。");
        return nullptr;
    }
    return mEntity->attachObjectToBone(boneName, object, offsetOrientation, offsetPosition);
}

TagPoint* EntityHelper::attachObjectToBone(MovableObject* object, Entity* entity, const std::string& boneName,
                                           const Quaternion& offsetOrientation, const Vector3& offsetPosition)
{
    if (!entity)
    {
        EntityHelper none;
        return none.attachObjectToBone(object, boneName, offsetOrientation, offsetPosition);
    }
    return getEntityHelper(entity)->attachObjectToBone(object, boneName, offsetOrientation, offsetPosition);
}

bool EntityHelper::detachObjectFromBone(MovableObject* object)
{
    if (mEntity && object)
    {
        const Entity::ChildObjectList& attached = mEntity->getAttachedObjects();
        if (std::find(attached.begin(), attached.end(), object) != attached.end())
        {
            mEntity->detachObjectFromBone(object);
            return true;
        }
    }
    engineLog(ENGINE_LOG_NORMAL, "EntityHelper::detachObjectFromBone 正在解除MO[" +
                                     (object ? object->getName() : std::string()) + "]到EntityHelper[" +
                                     (mEntity ? mEntity->getName() : std::string()) + "]模型[" +
                                     (mEntity && mEntity->getMesh() ? mEntity->getMesh()->getName() : std::string()) +
                                     "]时出错，此MO没挂接上去。");
    return false;
}

void EntityHelper::detachAllObjectsFromBones()
{
    if (!mEntity)
        return;
    mEntity->detachAllObjectsFromBone();
    if (Node* node = mEntity->getParentNode())
        node->needUpdate(false);
}

bool EntityHelper::hasSkeleton() const
{
    return mEntity && mEntity->hasSkeleton();
}

bool EntityHelper::hasBone(const std::string& name) const
{
    return hasSkeleton() && mEntity->getSkeleton()->hasBone(name);
}

std::vector<Entity*> EntityHelper::attachedEntities() const
{
    std::vector<Entity*> entities;
    if (!mEntity)
        return entities;
    for (MovableObject* object : mEntity->getAttachedObjects())
        if (object->getMovableType() == EntityFactory::FACTORY_TYPE_NAME &&
            !object->getUserObjectBindings().getUserAny().has_value())
            entities.push_back(static_cast<Entity*>(object));
    return entities;
}

// ---- sub-entities ------------------------------------------------------------------

SubEntity* EntityHelper::findSubEntity(Entity* entity, const std::string& subMeshName, bool tryFallback)
{
    if (!entity || !entity->getMesh())
        return nullptr;
    const Mesh::SubMeshNameMap& names = entity->getMesh()->getSubMeshNameMap();
    auto it = names.find(subMeshName);
    if (it == names.end() && tryFallback)
    {
        // Numbered parts share their first part's stand-in: body_3 falls back to body_1.
        const std::string::size_type cut = subMeshName.rfind('_');
        if (cut != std::string::npos)
            it = names.find(subMeshName.substr(0, cut) + "_1");
    }
    if (it == names.end() || it->second >= entity->getNumSubEntities())
        return nullptr;
    return entity->getSubEntity(it->second);
}

std::string EntityHelper::subMeshName(const SubEntity* subEntity)
{
    const Entity* entity = subEntity->getParent();
    if (entity && entity->getMesh())
    {
        const std::vector<SubEntity*>& subs = entity->getSubEntities();
        const auto index = static_cast<ushort>(std::find(subs.begin(), subs.end(), subEntity) - subs.begin());
        for (const auto& entry : entity->getMesh()->getSubMeshNameMap())
            if (entry.second == index)
                return entry.first;
        return StringConverter::toString(index);
    }
    return std::string();
}

void EntityHelper::setSubEntityVisible(const std::string& name, bool visible)
{
    if (!mEntity || name.empty())
        return;
    if (SubEntity* sub = findSubEntity(mEntity, name, false))
        sub->setVisible(visible);
    for (size_t i = 0; i < mEntity->getNumManualLodLevels(); ++i)
        if (SubEntity* sub = findSubEntity(mEntity->getManualLodLevel(i), name, visible))
            sub->setVisible(visible);
}

bool EntityHelper::getShowAllSubEntity() const
{
    if (!mEntity)
        return false;
    for (const SubEntity* sub : mEntity->getSubEntities())
        if (!sub->isVisible())
            return false;
    return true;
}

void EntityHelper::setShowAllSubEntity(bool visible)
{
    for (Entity* entity : entityAndLods(mEntity))
        for (SubEntity* sub : entity->getSubEntities())
            sub->setVisible(visible);
}

std::size_t EntityHelper::getNumSubEntities() const
{
    return mEntity ? mEntity->getNumSubEntities() : 0;
}

// ---- private material copies -----------------------------------------------------

std::string EntityHelper::cloneName(const std::string& entityName, const std::string& subEntityName)
{
    // The entity's name keeps two entities of one mesh on copies of their own.
    return CLONE_PREFIX + entityName + "_" + subEntityName;
}

MaterialPtr EntityHelper::getCloneMaterial(SubEntity* subEntity)
{
    if (!subEntity)
        return MaterialPtr();
    const MaterialPtr& current = subEntity->getMaterial();
    if (current && StringUtil::startsWith(current->getName(), CLONE_PREFIX, true))
        return current;
    const Entity* owner = subEntity->getParent();
    const std::string name = cloneName(owner ? owner->getName() : getName().toString(), subMeshName(subEntity));
    auto cached = mCloneCache.find(name);
    if (cached != mCloneCache.end())
    {
        subEntity->setMaterial(cached->second);
        return cached->second;
    }
    MaterialManager& materials = MaterialManager::getSingleton();
    const String group = current ? current->getGroup() : ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    // A copy left by a helper of an earlier entity of this name is stale.
    if (MaterialPtr stale = materials.getByName(name, group))
        materials.remove(stale);
    MaterialPtr copy;
    if (current)
        copy = current->clone(name);
    else
    {
        copy = materials.create(name, group);
        Technique* technique = copy->getNumTechniques() ? copy->getTechnique(0) : copy->createTechnique();
        Pass* pass = technique->getNumPasses() ? technique->getPass(0) : technique->createPass();
        TextureUnitState* unit = Ext::MaterialManagerSettings::createTextureUnit(*pass);
        unit->setTextureFiltering(FO_LINEAR, FO_LINEAR, FO_LINEAR);
        unit->setTextureAddressingMode(TextureUnitState::TAM_CLAMP);
    }
    mCloneCache[name] = copy;
    subEntity->setMaterial(copy);
    copy->touch();
    for (Technique* technique : copy->getTechniques())
        for (Pass* pass : technique->getPasses())
        {
            if (!mPassInfos.count(pass))
                recordPass(pass);
            for (TextureUnitState* unit : pass->getTextureUnitStates())
                mUnitBlends.emplace(unit, unit->getColourBlendMode());
        }
    return subEntity->getMaterial();
}

bool EntityHelper::setPassTexture(Technique* technique, int passIndex, int unitIndex, const std::string& textureName,
                                  bool alphaTest)
{
    if (!technique)
        return false;
    Pass* pass = nullptr;
    if (passIndex == -1)
        pass = firstRealPass(technique);
    else if (passIndex >= 0 && passIndex < static_cast<int>(technique->getNumPasses()))
        pass = technique->getPass(static_cast<unsigned short>(passIndex));
    if (!pass)
        return false;
    const int unit = std::max(unitIndex, 0);
    if (unit >= static_cast<int>(pass->getNumTextureUnitStates()))
        return false;
    if (alphaTest)
        pass->setAlphaRejectSettings(CMPF_GREATER, 125);
    pass->getTextureUnitState(static_cast<unsigned short>(unit))->setTextureName(textureName, TEX_TYPE_2D);
    return true;
}

bool EntityHelper::setSubEntityTexture(SubEntity* subEntity, const std::string& textureName, bool alphaTest,
                                       int passIndex, int unitIndex)
{
    MaterialPtr copy = getCloneMaterial(subEntity);
    if (!copy)
    {
        engineLog(ENGINE_LOG_NORMAL,
                  "子材质为空:" + (mEntity && mEntity->getMesh() ? mEntity->getMesh()->getName() : std::string()));
        return false;
    }
    for (Technique* technique : copy->getTechniques())
        if (!setPassTexture(technique, passIndex, unitIndex, textureName, alphaTest))
            return false;
    return true;
}

bool EntityHelper::setSubEntityTextureByIndex(std::size_t index, const std::string& textureName, bool alphaTest,
                                              int passIndex, int unitIndex)
{
    if (textureName.empty())
        return false;
    for (Entity* entity : entityAndLods(mEntity))
        if (index < entity->getNumSubEntities())
            setSubEntityTexture(entity->getSubEntity(index), textureName, alphaTest, passIndex, unitIndex);
    return true;
}

bool EntityHelper::setSubEntityTextureByName(const std::string& name, const std::string& textureName, bool alphaTest,
                                             int passIndex, int unitIndex)
{
    if (textureName.empty())
        return false;
    if (!mEntity)
        return true;
    if (SubEntity* sub = findSubEntity(mEntity, name, false))
        setSubEntityTexture(sub, textureName, alphaTest, passIndex, unitIndex);
    for (size_t i = 0; i < mEntity->getNumManualLodLevels(); ++i)
        if (SubEntity* sub = findSubEntity(mEntity->getManualLodLevel(i), name, true))
            setSubEntityTexture(sub, textureName, alphaTest, passIndex, unitIndex);
    return true;
}

void EntityHelper::recordPass(Pass* pass)
{
    PassInfo info;
    info.sourceBlend = pass->getSourceBlendFactor();
    info.destinationBlend = pass->getDestBlendFactor();
    info.depthWrite = pass->getDepthWriteEnabled();
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
        info.colours[channel] = passColour(pass, channel);
    mPassInfos[pass] = info;
}

void EntityHelper::clearMaterialRecords()
{
    mCloneCache.clear();
    mPassInfos.clear();
    mUnitBlends.clear();
}

template <class F> void EntityHelper::forEachClone(F&& visit)
{
    for (Entity* entity : entityAndLods(mEntity))
    {
        const bool entityIncluded = !mFilter || mFilter->includeEntity(entity);
        for (SubEntity* sub : entity->getSubEntities())
        {
            // The sub-entity question is asked only of an included entity.
            const bool subIncluded = entityIncluded && (!mFilter || mFilter->includeSubEntity(entity, subMeshName(sub)));
            visit(entity, sub, Included{entityIncluded, subIncluded});
        }
    }
}

// ---- colour change -----------------------------------------------------------------

void EntityHelper::applyChangeColor(const void* value, const LayerBlendModeEx& mode)
{
    if (!mEntity || !value)
        return;
    for (SubEntity* sub : mEntity->getSubEntities())
    {
        MaterialPtr copy = getCloneMaterial(sub);
        if (!copy)
            continue;
        if (mode.operation != LBX_BLEND_MANUAL)
        {
            for (Technique* technique : copy->getTechniques())
                for (Pass* pass : technique->getPasses())
                    for (TextureUnitState* unit : pass->getTextureUnitStates())
                        setColourOperation(unit, mode);
        }
        else if (copy->getNumTechniques() && copy->getTechnique(0)->getNumPasses() &&
                 copy->getTechnique(0)->getPass(0)->getNumTextureUnitStates())
            setColourOperation(copy->getTechnique(0)->getPass(0)->getTextureUnitState(0), mode);
    }
    mChangeColorValue = value;
    for (Entity* attached : attachedEntities())
        getEntityHelper(attached)->applyChangeColor(value, mode);
}

void EntityHelper::removeChangeColor(const void* value)
{
    if (!mEntity || !value)
        return;
    if (value == mChangeColorValue)
    {
        for (const auto& clone : mCloneCache)
            for (Technique* technique : clone.second->getTechniques())
                for (Pass* pass : technique->getPasses())
                    for (TextureUnitState* unit : pass->getTextureUnitStates())
                    {
                        auto recorded = mUnitBlends.find(unit);
                        if (recorded != mUnitBlends.end())
                            setColourOperation(unit, recorded->second);
                    }
        mChangeColorValue = nullptr;
    }
    for (Entity* attached : attachedEntities())
        getEntityHelper(attached)->removeChangeColor(value);
}

// ---- colour layers and transparency ------------------------------------------------

void EntityHelper::setColorBlending(const ColourValue& colour, int channel, ColorBlending::BlendingType type,
                                    std::int32_t key)
{
    if (channel < 0 || channel >= CHANNEL_COUNT)
        return;
    auto* layer = new ColorBlending;
    layer->type = type;
    layer->colour = colour;
    layer->owner = this;
    ColorBlending*& slot = mBlendings[channel][key];
    delete slot;
    slot = layer;
    mColourFlag = true;
    for (Entity* attached : attachedEntities())
        getEntityHelper(attached)->setColorBlending(colour, channel, type, key);
}

void EntityHelper::removeColorBlending(std::int32_t key, int channel)
{
    if (channel < 0 || channel >= CHANNEL_COUNT)
        return;
    auto it = mBlendings[channel].find(key);
    if (it != mBlendings[channel].end())
    {
        delete it->second;
        mBlendings[channel].erase(it);
        mColourFlag = true;
    }
    for (Entity* attached : attachedEntities())
        getEntityHelper(attached)->removeColorBlending(key, channel);
}

void EntityHelper::notifyBlendingsChanged()
{
    for (BlendingMap& map : mBlendings)
        for (auto& entry : map)
            if (entry.second)
                entry.second->owner = this;
    mColourFlag = true;
}

void EntityHelper::setTransparency(float value)
{
    const float clamped = std::min(1.0f, std::max(0.0f, value));
    if (clamped != mTransparency)
    {
        mTransparency = clamped;
        mTransparencyFlag = true;
    }
    for (Entity* attached : attachedEntities())
        getEntityHelper(attached)->setTransparency(value);
}

void EntityHelper::fadeIn(float step)
{
    mFadeStep = mTransparency < 1.0f ? -step : 0.0f;
}

void EntityHelper::fadeOut(float step)
{
    mFadeStep = mTransparency > 0.0f ? step : 0.0f;
}

void EntityHelper::updateFade()
{
    if (mFadeStep == 0.0f)
        return;
    if ((mFadeStep > 0.0f && mTransparency <= 0.0f) || (mFadeStep < 0.0f && mTransparency >= 1.0f))
    {
        mFadeStep = 0.0f;
        return;
    }
    setTransparency(mTransparency - mFadeStep);
}

void EntityHelper::applyColorBlending()
{
    forEachClone([this](Entity*, SubEntity* sub, Included included) {
        MaterialPtr copy = getCloneMaterial(sub);
        if (!copy)
            return;
        for (Technique* technique : copy->getTechniques())
            applyColoursToTechnique(technique, included.entity && included.subEntity);
    });
}

void EntityHelper::applyTransparency()
{
    mEntityTransparent = mTransparency < 1.0f;
    forEachClone([this](Entity*, SubEntity* sub, Included included) {
        const bool apply = included.entity && included.subEntity;
        // What the filter leaves out still follows the colours while they changed.
        if (!apply && !mColourFlag)
            return;
        MaterialPtr copy = getCloneMaterial(sub);
        if (!copy)
            return;
        for (Technique* technique : copy->getTechniques())
            if (isTransparencyScheme(technique->getSchemeName()))
                applyToTechnique(technique, apply);
    });
}

void EntityHelper::update()
{
    updateFade();
    if (mTransparencyFlag)
    {
        applyTransparency();
        mTransparencyFlag = false;
        mColourFlag = false;
    }
    else if (mColourFlag)
    {
        applyColorBlending();
        mColourFlag = false;
    }
}

ColourValue EntityHelper::recordedOrCurrent(const Pass* pass, int channel) const
{
    auto it = mPassInfos.find(pass);
    return it != mPassInfos.end() ? it->second.colours[channel] : passColour(pass, channel);
}

ColourValue EntityHelper::channelColour(const Pass* pass, int channel) const
{
    ColourValue colour = recordedOrCurrent(pass, channel);
    for (const auto& layer : mBlendings[channel])
        colour = layer.second->apply(colour);
    return colour;
}

bool EntityHelper::appliesTo(const Pass* pass, bool requested) const
{
    return requested && (!mFilter || mFilter->includePass(pass));
}

void EntityHelper::applyPassColours(Pass* pass, bool applyTransparency, bool allColours) const
{
    ColourValue diffuse = mBlendings[DIFFUSE].empty() && mTransparency >= 1.0f ? recordedOrCurrent(pass, DIFFUSE)
                                                                                : channelColour(pass, DIFFUSE);
    if (mTransparency < 1.0f && appliesTo(pass, applyTransparency))
        diffuse.a *= mTransparency;
    pass->setDiffuse(diffuse);
    if (!allColours)
        return;
    for (int channel = EMISSIVE; channel < CHANNEL_COUNT; ++channel)
        setPassColour(pass, channel,
                      mBlendings[channel].empty() ? recordedOrCurrent(pass, channel) : channelColour(pass, channel));
}

bool EntityHelper::prePassDiffers(const Pass* prePass, const Pass* reference)
{
    if (prePass->getCullingMode() != reference->getCullingMode() ||
        prePass->getVertexProgramName() != reference->getVertexProgramName() ||
        prePass->getFragmentProgramName() != reference->getFragmentProgramName() ||
        prePass->getNumTextureUnitStates() != reference->getNumTextureUnitStates() ||
        reference->getAlphaRejectFunction() != CMPF_ALWAYS_PASS)
        return true;
    for (unsigned short i = 0; i < reference->getNumTextureUnitStates(); ++i)
        if (prePass->getTextureUnitState(i)->getTextureName() != reference->getTextureUnitState(i)->getTextureName())
            return true;
    return false;
}

void EntityHelper::buildDepthPrePass(Pass* prePass, Pass* reference)
{
    prePass->setColourWriteEnabled(false, false, false, false);
    prePass->setSceneBlending(SBF_ZERO, SBF_ONE);
    prePass->setDepthWriteEnabled(true);
    prePass->setCullingMode(reference->getCullingMode());
    if (reference->hasVertexProgram())
        prePass->setVertexProgram(reference->getVertexProgramName());
    if (reference->hasFragmentProgram())
        prePass->setFragmentProgram(reference->getFragmentProgramName());
    // The pre-pass writes depth; the coloured pass then only tests against it.
    reference->setDepthWriteEnabled(false);
    if (reference->getAlphaRejectFunction() != CMPF_ALWAYS_PASS &&
        prePass->getAlphaRejectFunction() == CMPF_ALWAYS_PASS)
    {
        prePass->setAlphaRejectSettings(reference->getAlphaRejectFunction(), reference->getAlphaRejectValue());
        reference->setAlphaRejectSettings(CMPF_ALWAYS_PASS, 0);
    }
    prePass->removeAllTextureUnitStates();
    for (unsigned short i = 0; i < reference->getNumTextureUnitStates(); ++i)
        Ext::MaterialManagerSettings::createTextureUnit(*prePass)->setTextureName(
            reference->getTextureUnitState(i)->getFrameTextureName(
                reference->getTextureUnitState(i)->getCurrentFrame()),
            TEX_TYPE_2D);
}

void EntityHelper::applyToTechnique(Technique* technique, bool applyTransparency)
{
    if (!technique || technique->getNumPasses() == 0)
        return;
    Pass* prePass = depthPrePass(technique);
    Pass* first = firstRealPass(technique);
    const bool hadDepthPass = prePass && prePass->getName() == DEPTH_PREPASS_NAME;
    bool depthPass = hadDepthPass;
    if (mTransparency >= 1.0f || !applyTransparency)
    {
        if (hadDepthPass && first)
        {
            auto it = mPassInfos.find(first);
            first->setDepthWriteEnabled(it != mPassInfos.end() ? it->second.depthWrite : true);
            if (prePass->getAlphaRejectFunction() != CMPF_ALWAYS_PASS)
                first->setAlphaRejectSettings(prePass->getAlphaRejectFunction(), prePass->getAlphaRejectValue());
        }
        if (hadDepthPass)
        {
            technique->removePass(prePass->getIndex());
            prePass = nullptr;
            depthPass = false;
        }
    }
    else if (first)
    {
        if (prePass && prePassDiffers(prePass, first))
            buildDepthPrePass(prePass, first);
        else if (!prePass)
        {
            prePass = technique->createPass();
            prePass->setName(DEPTH_PREPASS_NAME);
            buildDepthPrePass(prePass, first);
            technique->movePass(prePass->getIndex(), 0);
            depthPass = true;
        }
    }
    for (Pass* pass : technique->getPasses())
    {
        if (pass == prePass)
            continue;
        const bool applies = appliesTo(pass, applyTransparency);
        if (!applies && !mColourFlag)
            continue;
        // The blend comes back with the depth pass going as well as while it stays.
        if ((depthPass || hadDepthPass) && applies)
        {
            auto it = mPassInfos.find(pass);
            if (mTransparency >= 1.0f && it != mPassInfos.end())
                pass->setSceneBlending(static_cast<SceneBlendFactor>(it->second.sourceBlend),
                                       static_cast<SceneBlendFactor>(it->second.destinationBlend));
            else if (mTransparency < 1.0f && pass->getSourceBlendFactor() == SBF_ONE &&
                     pass->getDestBlendFactor() == SBF_ZERO)
                pass->setSceneBlending(SBT_TRANSPARENT_ALPHA);
        }
        applyPassColours(pass, applyTransparency, mColourFlag);
    }
}

void EntityHelper::applyColoursToTechnique(Technique* technique, bool apply)
{
    if (!technique)
        return;
    Pass* prePass = depthPrePass(technique);
    for (Pass* pass : technique->getPasses())
        if (pass != prePass)
            applyPassColours(pass, apply, true);
}

// ---- silhouette --------------------------------------------------------------------

void EntityHelper::setupSilhouettePass(Pass* pass, const Pass* source, bool hardwareSkinning)
{
    bool alphaShape = false;
    if (source)
    {
        pass->setSceneBlending(source->getSourceBlendFactor(), source->getDestBlendFactor());
        pass->setAlphaRejectSettings(source->getAlphaRejectFunction(), source->getAlphaRejectValue());
        // Cut-out and blended surfaces keep their shape from the texture's alpha.
        alphaShape = source->getAlphaRejectFunction() != CMPF_ALWAYS_PASS || source->isTransparent();
        pass->removeAllTextureUnitStates();
        if (alphaShape && source->getNumTextureUnitStates())
            Ext::MaterialManagerSettings::createTextureUnit(*pass, source->getTextureUnitState(0)->getTextureName());
    }
    try
    {
        pass->setVertexProgram(hardwareSkinning ? "ImageSilhouette_Animation_VS" : "ImageSilhouette_VS");
        pass->setFragmentProgram(alphaShape ? "ImageSilhouette_Alpha_PS" : "ImageSilhouette_PS");
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR, "ImageSilhouette: " + error.getDescription());
    }
}

void EntityHelper::buildSilhouetteTechniques()
{
    if (!mEntity)
        return;
    const bool skinning = mEntity->isHardwareAnimationEnabled();
    for (SubEntity* sub : mEntity->getSubEntities())
    {
        const MaterialPtr& material = sub->getMaterial();
        if (!sub->isVisible() || !material)
            continue;
        bool present = false;
        for (const Technique* technique : material->getTechniques())
            present = present || technique->getSchemeName() == SILHOUETTE_SCHEME;
        if (present)
            continue;
        Technique* source = material->getNumTechniques() ? material->getTechnique(0) : nullptr;
        const Pass* sourcePass = source && source->getNumPasses() ? source->getPass(0) : nullptr;
        Technique* technique = material->createTechnique();
        technique->setSchemeName(SILHOUETTE_SCHEME);
        Pass* pass = technique->getNumPasses() ? technique->getPass(0) : technique->createPass();
        setupSilhouettePass(pass, sourcePass, skinning);
        if (skinning && pass->hasVertexProgram())
        {
            const SubMesh* subMesh = sub->getSubMesh();
            const VertexData* data = subMesh->useSharedVertices ? mEntity->getMesh()->sharedVertexData
                                                                 : subMesh->vertexData;
            const VertexElement* weights =
                data ? data->vertexDeclaration->findElementBySemantic(VES_BLEND_WEIGHTS) : nullptr;
            const float count = weights ? static_cast<float>(VertexElement::getTypeCount(weights->getType())) : 0.0f;
            try
            {
                pass->getVertexProgramParameters()->setNamedConstant("numWeights", count);
            }
            catch (const Exception& error)
            {
                engineLog(ENGINE_LOG_ERROR, "ImageSilhouette: " + error.getDescription());
            }
        }
        material->load();
    }
    for (Entity* attached : attachedEntities())
        getEntityHelper(attached)->buildSilhouetteTechniques();
}

void EntityHelper::removeSilhouette()
{
    if (!mEntity)
        return;
    for (SubEntity* sub : mEntity->getSubEntities())
    {
        const MaterialPtr& material = sub->getMaterial();
        if (!material)
            continue;
        for (unsigned short i = 0; i < material->getNumTechniques(); ++i)
            if (material->getTechnique(i)->getSchemeName() == SILHOUETTE_SCHEME)
            {
                material->removeTechnique(i);
                break;
            }
    }
    for (Entity* attached : attachedEntities())
        getEntityHelper(attached)->removeSilhouette();
}

bool EntityHelper::hasSilhouette() const
{
    if (!mEntity)
        return false;
    for (const SubEntity* sub : mEntity->getSubEntities())
        if (const MaterialPtr& material = sub->getMaterial())
            for (const Technique* technique : material->getTechniques())
                if (technique->getSchemeName() == SILHOUETTE_SCHEME)
                    return true;
    return false;
}

// ---- animation tree ----------------------------------------------------------------

void EntityHelper::dropAnimTree()
{
    if (mTreeInstance)
        mTreeInstance->setTreeRoot(nullptr);
    // A tree shared with others must not keep the record that goes below.
    if (mAnimEntity && mAnimEntity->getSkeletonInstance() == mTreeInstance)
        mAnimEntity->setSkeletonInstance(nullptr);
    if (mOwnTreeInstance)
    {
        // OGRE's states drive the bones again.
        if (mEntity && mEntity->hasSkeleton() && mOwnTreeInstance->getSkeleton() == mEntity->getSkeleton())
            for (Bone* bone : mEntity->getSkeleton()->getBones())
                bone->setManuallyControlled(false);
        if (mTreeInstance == mOwnTreeInstance.get())
            mTreeInstance = nullptr;
        mOwnTreeInstance.reset();
    }
    mAnimEntity.reset();
}

void EntityHelper::setAnimTreeName(const TOgreName& name)
{
    mAnimTreeName = name;
    rebindAnimTree();
}

void EntityHelper::rebindAnimTree()
{
    dropAnimTree();
    if (mAnimTreeName.isNone() || mAnimTreeName.toString().empty())
        return;
    if (!hasSkeleton())
    {
        engineLog(ENGINE_LOG_ERROR, "设置节点树时找不到骨头树，对应模型：" +
                                        (mEntity && mEntity->getMesh() ? mEntity->getMesh()->getName() : std::string()) +
                                        " 动画节点树：" + mAnimTreeName.toString());
        return;
    }
    auto tree = std::make_shared<AnimEntity>();
    mAnimEntity = tree;
    // A tree that did not load (logged by the loader) leaves the bones to OGRE's states.
    if (!tree->loadAnimTree(mAnimTreeName))
        return;
    mOwnTreeInstance.reset(new Ext::SkeletonInstance);
    mOwnTreeInstance->setSkeleton(mEntity->getSkeleton());
    mTreeInstance = mOwnTreeInstance.get();
    // The tree drives the bones: OGRE's own states stay off.
    if (AnimationStateSet* states = mEntity->getAllAnimationStates())
        for (const auto& state : states->getAnimationStates())
            state.second->setEnabled(false);
    tree->setSkeletonInstance(mTreeInstance);
}

void EntityHelper::setAnimationTree(const std::shared_ptr<AnimEntity>& tree)
{
    dropAnimTree();
    if (!tree)
    {
        mAnimTreeName = TOgreName();
        return;
    }
    if (!hasSkeleton())
    {
        mAnimTreeName = TOgreName();
        engineLog(ENGINE_LOG_ERROR, "设置节点树时找不到骨头树，对应模型：" +
                                        (mEntity && mEntity->getMesh() ? mEntity->getMesh()->getName() : std::string()) +
                                        " 动画节点树：" + tree->getName().toString());
        return;
    }
    mAnimEntity = tree;
    mAnimTreeName = tree->getName();
    mOwnTreeInstance.reset(new Ext::SkeletonInstance);
    mOwnTreeInstance->setSkeleton(mEntity->getSkeleton());
    mTreeInstance = mOwnTreeInstance.get();
    tree->setSkeletonInstance(mTreeInstance);
}

// ---- OGRE's animation states -------------------------------------------------------

bool EntityHelper::playAnimationExclusively(const std::string& stateName)
{
    AnimationStateSet* states = mEntity ? mEntity->getAllAnimationStates() : nullptr;
    if (!states || !states->hasAnimationState(stateName))
        return false;
    Ext::AnimationStateSetAdapter* adapter = Ext::AnimationStateSetAdapter::of(states);
    if (adapter && !adapter->getAutoUpdate())
        adapter->setAutoUpdate(true);
    for (const auto& state : states->getAnimationStates())
        state.second->setEnabled(false);
    AnimationState* state = states->getAnimationState(stateName);
    state->setEnabled(true);
    state->setTimePosition(0.0f);
    return true;
}

bool EntityHelper::stopAnimation(const std::string& stateName)
{
    AnimationStateSet* states = mEntity ? mEntity->getAllAnimationStates() : nullptr;
    if (!states || !states->hasAnimationState(stateName))
        return false;
    // OGRE takes it off the enabled list and marks the set dirty under its lock.
    states->getAnimationState(stateName)->setEnabled(false);
    return true;
}

void EntityHelper::setAnimationAutoUpdate(bool on)
{
    AnimationStateSet* states = mEntity ? mEntity->getAllAnimationStates() : nullptr;
    if (Ext::AnimationStateSetAdapter* adapter = states ? Ext::AnimationStateSetAdapter::of(states) : nullptr)
        adapter->setAutoUpdate(on);
}

bool EntityHelper::isAnimationAutoUpdate() const
{
    AnimationStateSet* states = mEntity ? mEntity->getAllAnimationStates() : nullptr;
    Ext::AnimationStateSetAdapter* adapter = states ? Ext::AnimationStateSetAdapter::of(states) : nullptr;
    return adapter && adapter->getAutoUpdate();
}

// ---- reflection --------------------------------------------------------------------

void EntityHelper::registerProperties()
{
    using H = EntityHelper;
    Ext::RenderPropertySetBuilder<H> b("EntityHelper", "OgreObject");
    b.field<NameProperty>(&H::mAnimTreeName, "AnimTreeName", "AnimTreeName", 0, &H::rebindAnimTree);
    // The tree's entity is the helper's own, made from the name: shown, not stored.
    b.reference("AnimEntity", "AnimEntity", [](H& h) -> OgreObject* { return h.mAnimEntity.get(); },
                Property::PF_TRANSIENT);
    b.value<BoolProperty, bool>("ShowAllSubEntity", "ShowAllSubEntity", [](H& h) { return h.getShowAllSubEntity(); },
                                [](H& h, const bool& visible) { h.setShowAllSubEntity(visible); });
    b.field<RealProperty>(&H::mTransparency, "Transparency", "Transparency", 0, &H::notifyTransparencyChanged);
    const char* const maps[CHANNEL_COUNT] = {"ColorBlendingDiffuse", "ColorBlendingEmissive", "ColorBlendingAmbiente",
                                             "ColorBlendingSpecular"};
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
    {
        // Each map's offset from the helper's start.
        const std::int32_t offset = NodePropertySetBuilder::offsetOf(&H::mBlendings) +
                                    static_cast<std::int32_t>(channel * sizeof(BlendingMap));
        b.add(new ObjectMapProperty<BlendingMap>(
            ColorBlending::getStaticClassInfo(), new IntProperty(0, sizeof(std::int32_t), 0, TOgreName(), "", TOgreName()),
            offset, sizeof(BlendingMap), 0, TOgreName(maps[channel]), maps[channel], TOgreName("EntityHelper"),
            PropertyNotifier<H>::create(&H::notifyBlendingsChanged)));
    }
    b.registerSet();
}

void EntityHelper::unregisterProperties()
{
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
    {
        system->unregisterPropertySet(TOgreName("EntityHelper"));
        system->unregisterPropertySet(TOgreName("ColorBlending"));
    }
}
} // namespace Ogre
