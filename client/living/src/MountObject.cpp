#include "client/living/MountObject.h"

#include "client/living/CGameLiving.h"

#include "LifeGroups.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/IEntity.h"
#include "client/entity/IGameLiving.h"
#include "client/entity/IModelCfg.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/IMountCfg.h"
#include "engine/display/wrapper/ICombineEffectGroupResourceManagerWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupStateWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"

#include <cstdio>

namespace
{
const MountRecord* mountRow(IGlobalProvider& provider, std::int32_t mountId)
{
    IConfigFileMgr* tables = provider.getConfigFileMgr();
    IMountCfg* mounts = tables ? tables->getMountCfg() : nullptr;
    return mounts ? mounts->findMount(mountId) : nullptr;
}

IEntity* findEntity(std::int32_t handle)
{
    return handle != 0 ? findEntityByHandle(static_cast<std::uint32_t>(handle)) : nullptr;
}
} // namespace

MountObject::MountObject(IGlobalProvider& provider) : m_provider(provider) {}

MountObject::~MountObject()
{
    separateWithActorModel();
}

bool MountObject::create(std::int32_t riderHandle, std::int32_t mountId, std::int32_t mountParam)
{
    if (!mountRow(m_provider, mountId))
    {
        CLIENT_LOG_E("MountObject::create mountID[%d] do not have config Item", mountId);
        return false;
    }
    m_riderHandle = riderHandle;
    m_mountId = mountId;
    m_mountParam = mountParam;
    return true;
}

bool MountObject::bindWithActorModel()
{
    IEntity* rider = findEntity(m_riderHandle);
    if (!rider)
        return false;
    if (rider->getPropInt(EntityPropLifeState, 0) == 1)
        return false;
    if (m_bound)
        return false;
    // Bound only with a row: an object left bound without a view could never bind again.
    const MountRecord* row = mountRow(m_provider, m_mountId);
    if (!row)
    {
        CLIENT_LOG_E("MountObject::bindWithActorModel mountID[%d] do not have config Item", m_mountId);
        return false;
    }
    m_bound = true;
    IGameLiving* riderView = rider->getView();
    if (!riderView)
    {
        CLIENT_LOG_E("[MountObject::bindWithActorModel]rider %d has no view", m_riderHandle);
        return false;
    }
    ModelCfgRecord model;
    if (IModelCfg* models = m_provider.getModelCfg())
        model = models->query(row->modelId);
    m_view = new CGameLiving(m_provider);
    m_view->create(m_riderHandle, model.modelName().c_str(), false, 0, 1);

    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    if (Ogre::IModelViewWrapper* riderModel = riderView->getModelView())
        position = riderModel->getPosition();
    const float direction = riderView->getDirection();
    const float scale = rider->getPropFloat(EntityPropModelScale, 0.0f);
    m_view->setScale(scale, scale, scale);
    riderView->tryPlayAction(row->textsB[0].c_str());
    m_view->setPosition(static_cast<std::int32_t>(position.x), static_cast<std::int32_t>(position.z));
    m_view->setDirection(direction);
    m_view->setVisible(riderView->isVisible());
    playRideGroup(*riderView);
    return true;
}

void MountObject::playRideGroup(IGameLiving& riderView)
{
    char name[64];
    std::snprintf(name, sizeof name, "EntityMountSystem:%d Ride", m_riderHandle);
    Ogre::ICombineEffectGroupResourceManagerWrapper* groups = LifeGroups::manager(m_provider);
    if (!groups)
        return;
    const MountRecord* row = mountRow(m_provider, m_mountId);
    Ogre::ICombineEffectGroupStateWrapper* state = groups->getGroupState(Ogre::TOgreName(name));
    if (!state && row)
        state = groups->createGroupState(Ogre::TOgreName(name), Ogre::TOgreName(row->textsA[0].c_str()));
    m_effectName = name;
    if (state)
        LifeGroups::startStages(m_provider, state, m_view ? m_view->getModelView() : nullptr, riderView.getModelView(),
                                false);
}

bool MountObject::separateWithActorModel()
{
    if (!m_bound)
        return false;
    m_bound = false;
    if (!m_effectName.empty())
    {
        if (Ogre::ICombineEffectGroupResourceManagerWrapper* groups = LifeGroups::manager(m_provider))
            groups->destoryGroupState(Ogre::TOgreName(m_effectName));
        m_effectName.clear();
    }
    bool rowFound = true;
    if (IEntity* rider = findEntity(m_riderHandle))
    {
        const MountRecord* row = mountRow(m_provider, m_mountId);
        rowFound = row != nullptr;
        if (!row)
            CLIENT_LOG_E("MountObject::separateWithActorModel mountID[%d] do not have config Item", m_mountId);
        else if (IGameLiving* riderView = rider->getView())
            riderView->endAction(row->textsB[0].c_str());
    }
    // A missing row still releases the mount view: nothing else would.
    if (m_view)
    {
        CGameLiving* view = m_view;
        m_view = nullptr;
        view->fadeOutAndDestroy();
    }
    return rowFound;
}

void MountObject::reBind()
{
    IEntity* rider = findEntity(m_riderHandle);
    if (!rider || !m_bound || !m_view)
        return;
    if (!mountRow(m_provider, m_mountId))
    {
        CLIENT_LOG_E("MountObject::reBind mountID[%d] do not have config Item", m_mountId);
        return;
    }
    if (!m_effectName.empty())
    {
        if (Ogre::ICombineEffectGroupResourceManagerWrapper* groups = LifeGroups::manager(m_provider))
            groups->destoryGroupState(Ogre::TOgreName(m_effectName));
        m_effectName.clear();
    }
    if (IGameLiving* riderView = rider->getView())
        playRideGroup(*riderView);
}

IGameLiving* MountObject::getActorView()
{
    return m_view;
}
