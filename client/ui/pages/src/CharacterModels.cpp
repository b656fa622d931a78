#include "client/pages/CharacterModels.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/IModelCfg.h"
#include "client/pages/PageContext.h"
#include "client/scene/IGameWorld3d.h"
#include "client/tables/ICameraPosInfoCfg.h"
#include "client/tables/IConfigFileMgr.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/wrapper/IModelViewManagerWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "engine/display/modelview/ModelViewRecords.h"

#include <OgreVector.h>

#include <cfloat>
#include <cmath>
#include <exception>

const char* const CharacterModels::HighlightGroup = "Sky_shami_miaofalianhua_buff";

Ogre::IDisplayLayer* CharacterModels::layer() const
{
    IGameWorld3d* world = m_context.provider().getGameWorld3d();
    Ogre::IDisplayLayer* display = world ? world->getDisplayLayer() : nullptr;
    if (!display)
        TESSEL_LOG(Client::instance(), Tessel::LOG_I, "[ActorPage]no display layer: characters without models");
    return display;
}

Ogre::IModelViewManagerWrapper* CharacterModels::manager() const
{
    Ogre::IDisplayLayer* display = layer();
    if (!display)
        return nullptr;
    Ogre::IModelViewManagerWrapper* models = display->getModelViewManagerWrapper();
    if (!models)
        CLIENT_LOG_E("[ActorPage]the display layer has no model-view manager");
    return models;
}

const LandCameraRecord* CharacterModels::cameraRecord() const
{
    IConfigFileMgr* tables = m_context.provider().getConfigFileMgr();
    ICameraPosInfoCfg* cameras = tables ? tables->getCameraPosInfoCfg() : nullptr;
    return cameras ? cameras->findScheme(m_context.cameraScheme()) : nullptr;
}

Ogre::IModelViewWrapper* CharacterModels::create(Ogre::IModelViewManagerWrapper& manager, const std::string& name,
                                                 std::int32_t raceId) const
{
    IModelCfg* table = m_context.provider().getModelCfg();
    if (!table)
    {
        CLIENT_LOG_E("[ActorPage]no model table: no model for race %d", raceId);
        return nullptr;
    }
    const ModelCfgRecord record = table->query(raceId);
    try
    {
        Ogre::IModelViewWrapper* model =
            manager.createCharacter(Ogre::TOgreName(name), Ogre::TOgreName(record.modelName().c_str()), 1);
        if (!model)
            CLIENT_LOG_E("[ActorPage]model %s of race %d not made", name.c_str(), raceId);
        return model;
    }
    catch (const std::exception& e)
    {
        // Models cannot always be loaded (no model files yet): the page goes on without this one.
        CLIENT_LOG_E("[ActorPage]model %s (%s) of race %d not loaded: %s", name.c_str(), record.modelName().c_str(),
                     raceId, e.what());
        return nullptr;
    }
}

void CharacterModels::destroy(Ogre::IModelViewManagerWrapper& manager, Ogre::IModelViewWrapper* model)
{
    if (model)
        manager.destroyModelView(model);
}

CharacterModels::Facing CharacterModels::facing(float x, float y, float z)
{
    Facing f;
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length <= FLT_EPSILON)
        return f;
    f.yaw = -std::atan2(z, x);
    f.pitch = std::acos(-y / length) - static_cast<float>(M_PI) / 2.0f;
    return f;
}

void CharacterModels::place(Ogre::IModelViewWrapper& model, const TableVector3& position, const TableVector3& scale,
                            const TableVector3& direction)
{
    model.setPosition(Ogre::Vector3(position.x, position.y, position.z));
    model.setScale(Ogre::Vector3(scale.x, scale.y, scale.z));
    const Facing f = facing(direction.x, direction.y, direction.z);
    model.setWorldYawPitch(Ogre::Vector2(f.yaw, f.pitch));
}

void CharacterModels::play(Ogre::IModelViewWrapper* model, const std::string& group)
{
    if (model)
        model->play(Ogre::TOgreName(group));
}

void CharacterModels::stop(Ogre::IModelViewWrapper* model, const std::string& group)
{
    if (model)
        model->stop(Ogre::TOgreName(group));
}

void CharacterModels::loadEquip(Ogre::IModelViewWrapper& model, const std::string& bindName,
                                const std::string& modelName)
{
    Ogre::EquipInfo equip;
    equip.name = bindName;
    equip.resourceName = modelName;
    model.loadEquip(equip);
}
