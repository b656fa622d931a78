// Filling an entity from its creation record, by entity kind.
#include "client/entities/Entity.h"
#include "client/entities/LogOnce.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/entities/EntityRecords.h"
#include "client/entities/SharingSettings.h"
#include "client/entity/EntityCreateKind.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/IEntityLifeStates.h"
#include "client/entity/IEntityMountSystem.h"
#include "client/entity/IEntitySystem.h"
#include "client/entity/IGameLiving.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/entity/IModelCfg.h"
#include "client/item/IItemManager.h"
#include "client/item/ModelQueryRecord.h"
#include "client/pet/IPetMgrSystem.h"
#include "client/ui/ILoadingUI.h"
#include "client/ui/IMicroBlog.h"
#include "client/ui/IMainPlayerItemRelatedUI.h"
#include "tessel/timer/ITimeAxis.h"

#include <cstring>

namespace
{
const std::uint32_t kNpcTimerMs = 100;
const std::uint32_t kAliveTimerMs = 500;
const float kModelLoadValue = 1.5f;

bool g_noReliveBoxLogged = false;
bool g_noSkillBoardLogged = false;
bool g_noMicroBlogLogged = false;

void logOnce(bool& logged, const char* text)
{
    ::logOnce(::Client::instance(), logged, text);
}

void logCreated(const char* format, const Tessel::CPropertySet& properties)
{
    TESSEL_LOG(::Client::instance(), Tessel::LOG_N, format, properties.getString(EntityPropName, ""),
               properties.getInt(EntityPropHandle, 0));
}
} // namespace

bool Entity::create(const void* record, std::int32_t length, bool isMainPlayer)
{
    if (!record || !checkMsgLengthAtLeast(EntityRecords::HeadSize, length))
        return false;
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(record);
    bool made = false;
    if (isMainPlayer)
    {
        made = createMainPlayer(bytes, length);
    }
    else
    {
        switch (bytes[0])
        {
        case EntityKindPlayer: made = createPlayer(bytes, length); break;
        case EntityKindNpc: made = createNPC(bytes, length); break;
        case EntityKindPet: made = createPet(bytes, length); break;
        case EntityKindLogicObject: made = createLogicObj(bytes, length); break;
        default:
            CLIENT_LOG_E("[Entity::create]entity kind %d refused", static_cast<int>(bytes[0]));
            return false;
        }
    }
    if (!made)
        return false;

    if (Tessel::ITimeAxis* timers = m_provider.getTimeAxisProxy())
        timers->setTimer(TimerAlive, &m_timerSink, kAliveTimerMs, "", Tessel::ITimeAxis::Forever);
    else
        CLIENT_LOG_E("[Entity::create]no time axis for entity %d", getId());
    subscribeHandlers();
    return true;
}

void Entity::loadCreationSections(const std::uint8_t* record, std::int32_t length, std::int32_t offset)
{
    const std::int32_t handle = getId();
    std::int32_t pos = offset;
    while (length - pos >= 4)
    {
        std::uint16_t kind = 0;
        std::uint16_t size = 0;
        std::memcpy(&kind, record + pos, sizeof kind);
        std::memcpy(&size, record + pos + 2, sizeof size);
        pos += 4;
        if (size > length - pos)
        {
            CLIENT_LOG_E("[Entity::loadCreationSections]section of system %d runs past the record of entity %d",
                         kind, handle);
            break;
        }
        if (IEntitySystem* system = getSystem(kind))
        {
            if (m_isMainPlayer)
                system->create(handle, record + pos, size);
            else
                system->createObserver(handle, record + pos, size);
        }
        pos += size;
    }
}

void Entity::buildView(std::int32_t modelId, bool asMainPlayer)
{
    IGameLiving* view = createView();
    if (!view)
        return;
    ModelCfgRecord row;
    if (IModelCfg* models = m_provider.getModelCfg())
        row = models->query(modelId);
    else
        CLIENT_LOG_E("[Entity::create]no model table for entity %d", getId());
    view->create(getId(), row.modelName().c_str(), asMainPlayer, 1, 0);
}

void Entity::placeView(float x, float y)
{
    if (!m_view)
        return;
    m_view->showHeadUpText(true);
    m_view->setModelLoadValue(kModelLoadValue);
    m_view->setPosition(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
}

void Entity::buildRotatedView(const std::uint8_t* record, std::int32_t modelOffset, std::int32_t scaleOffset,
                              std::int32_t rotationOffset)
{
    buildView(EntityRecords::readI32(record, modelOffset), false);
    setViewScale(EntityRecords::readF32(record, scaleOffset));
    initLife(record[44]);
    placeView(EntityRecords::readF32(record, 32), EntityRecords::readF32(record, 36));
    if (m_view)
        m_view->setDirection(EntityRecords::facingFromRotations(EntityRecords::readI32(record, rotationOffset),
                                                                EntityRecords::readI32(record, rotationOffset + 4),
                                                                EntityRecords::readI32(record, rotationOffset + 8)));
}

void Entity::setViewScale(float scale)
{
    if (m_view)
        m_view->setScale(scale, scale, scale);
}

void Entity::callOnCreated()
{
    for (IEntitySystem* system : m_systems)
        system->onCreated();
}

bool Entity::createMainPlayer(const std::uint8_t* record, std::int32_t length)
{
    if (!checkMsgLengthAtLeast(MainPlayerRecordSize, length))
        return false;
    const bool hasBlock = record[241] != 0;
    if (hasBlock && !checkMsgLengthAtLeast(MainPlayerRecordSize + MainPlayerBlockSize, length))
        return false;
    m_isMainPlayer = 1;
    EntityRecords::storeMainPlayer(record, m_properties);
    m_extraValue1 = static_cast<std::int8_t>(record[576]);
    m_extraValue2 = static_cast<std::int8_t>(record[577]);
    m_optionFlag = record[583];

    m_provider.setWorldLevel(EntityRecords::readI16(record, 569));
    logOnce(g_noSkillBoardLogged, "[Entity::createMainPlayer]no battle skill board");
    IMainPlayerProvider* windows = m_provider.getMainPlayerProvider();
    IMainPlayerItemRelatedUI* items = windows ? windows->getMainPlayerItemRelatedUI() : nullptr;
    if (items)
        items->setAutoRecover(false, EntityRecords::readI32(record, 572));
    else
        CLIENT_LOG_E("[Entity::createMainPlayer]no item panel");

    EntityRecords::storeMainPlayerBlock(hasBlock ? record + MainPlayerRecordSize : nullptr, m_properties);
    logCreated("Entity::createMainPlayer 创建主玩家:%s,entityID:%d", m_properties);
    loadCreationSections(record, length, hasBlock ? MainPlayerRecordSize + MainPlayerBlockSize : MainPlayerRecordSize);
    // Systems and views built from here on find the main player.
    m_provider.setMainPlayer(this);

    const std::int32_t lifeState = record[44];
    buildView(EntityRecords::readI32(record, 114), true);
    initLife(lifeState);
    if (getPropInt(EntityPropBattleSceneId, 0) == 0 && lifeState == 1)
        logOnce(g_noReliveBoxLogged, "[Entity::createMainPlayer]no relive box");
    placeView(EntityRecords::readF32(record, 32), EntityRecords::readF32(record, 36));
    if (m_view)
        m_view->setDirection(EntityRecords::facingFromCode(record[47]));
    callOnCreated();
    setViewScale(EntityRecords::readF32(record, 118));
    if (IMicroBlog* microBlog = m_provider.getMicroBlog())
        microBlog->configure(SharingSettings::build(record));
    else
        logOnce(g_noMicroBlogLogged, "[Entity::createMainPlayer]no micro-blog service");

    ILoadingUI* loading = windows ? windows->getLoadingUI() : nullptr;
    if (loading)
        loading->setFirstEntry(static_cast<std::int8_t>(record[584]));
    else
        CLIENT_LOG_E("[Entity::createMainPlayer]no loading screen");
    return true;
}

bool Entity::createPlayer(const std::uint8_t* record, std::int32_t length)
{
    if (!checkMsgLengthAtLeast(PlayerRecordSize, length))
        return false;
    EntityRecords::storePlayer(record, m_properties);
    setStateMask(EntityRecords::readU32(record, 90));
    logCreated("Entity::createPlayer 创建其他玩家:%s,entityID:%d", m_properties);
    loadCreationSections(record, length, PlayerRecordSize);
    buildView(EntityRecords::readI32(record, 50), false);
    initLife(record[44]);
    placeView(EntityRecords::readF32(record, 32), EntityRecords::readF32(record, 36));
    if (m_view)
        m_view->setDirection(EntityRecords::facingFromCode(record[47]));
    auto* mount = dynamic_cast<IEntityMountSystem*>(getSystem(62));
    if (mount)
        mount->applyPendingRide();
    callOnCreated();
    setViewScale(EntityRecords::readF32(record, 54));
    if (mount)
        mount->rebindRider();
    refreshVisibility(true, true);
    return true;
}

bool Entity::createNPC(const std::uint8_t* record, std::int32_t length)
{
    if (!checkMsgLengthAtLeast(NpcRecordSize, length))
        return false;
    EntityRecords::storeNpc(record, m_properties);
    logCreated("Entity::createNPC 创建NPC:%s,entityID:%d", m_properties);
    loadCreationSections(record, length, NpcRecordSize);
    buildRotatedView(record, 47, 71, 79);
    const std::int32_t appearance = EntityRecords::readI32(record, 111);
    if (appearance != 0)
        applyNpcAppearance(appearance);
    callOnCreated();
    refreshVisibility(true, true);
    if (Tessel::ITimeAxis* timers = m_provider.getTimeAxisProxy())
        timers->setTimer(TimerNpcVisibility, &m_timerSink, kNpcTimerMs, "", Tessel::ITimeAxis::Forever);
    return true;
}

void Entity::applyNpcAppearance(std::int32_t appearanceId)
{
    if (!m_view)
        return;
    IItemManager* items = m_provider.getItemManager();
    if (!items)
    {
        CLIENT_LOG_E("[Entity::applyNpcAppearance]no item manager");
        return;
    }
    ModelQueryRecord look;
    look.number = 0;
    if (!items->getEquipArtModel(appearanceId, &look))
        return;
    m_view->unloadEquip(look.bindName.c_str());
    m_view->loadEquip(look.bindName.c_str(), look.modelName.c_str());
    for (const Tessel::String& group : look.effectNames)
        m_view->playAutoGroup(group.c_str());
}

bool Entity::createPet(const std::uint8_t* record, std::int32_t length)
{
    // The flag at 26 chooses the layout; a record too short to hold it is short of both.
    if (length <= 26)
    {
        logMsgLength(OtherPetRecordSize, length);
        return false;
    }
    const bool ownPet = record[26] != 0;
    if (!checkMsgLengthAtLeast(ownPet ? OwnPetRecordSize : OtherPetRecordSize, length))
        return false;
    if (ownPet)
    {
        EntityRecords::storeOwnPet(record, m_properties);
        initLife(record[55]);
        loadCreationSections(record, length, OwnPetRecordSize);
        logCreated("Entity::createPet 创建宠物:%s,entityID:%d", m_properties);
    }
    else
    {
        // The main player's pets come as own pets; another player's record of one is refused.
        if (EntityRecords::readI32(record, 81) == m_provider.getMainPlayerId() && m_provider.getMainPlayerId() != 0)
        {
            CLIENT_LOG_E("[Entity::createPet]pet %d of the main player sent as another player's pet refused",
                         EntityRecords::readI32(record, 1));
            return false;
        }
        EntityRecords::storeOtherPet(record, m_properties);
        loadCreationSections(record, length, OtherPetRecordSize);
        buildView(EntityRecords::readI32(record, 27), false);
        setViewScale(EntityRecords::readF32(record, 31));
        placeView(EntityRecords::readF32(record, 35), EntityRecords::readF32(record, 39));
        m_properties.setInt(EntityPropLifeState, record[55]);
        initLife(record[55]);
        callOnCreated();
        logCreated("Entity::createPet 创建别人宠物:%s,entityID:%d", m_properties);
    }
    refreshVisibility(true, true);
    IPetMgrSystem* pets = m_provider.getPetMgrSystem();
    if (!pets)
    {
        CLIENT_LOG_E("[Entity::createPet]no pet manager for pet %d", getId());
        return true;
    }
    IPetEntity* pet = pets->findOrCreatePetEntity(static_cast<std::uint32_t>(getId()));
    // An own pet that arrives in a battle is shown there at once.
    if (ownPet && pet && EntityRecords::readI32(record, 56) != 0)
        pet->show();
    return true;
}

bool Entity::createLogicObj(const std::uint8_t* record, std::int32_t length)
{
    if (!checkMsgLengthAtLeast(LogicObjRecordSize, length))
        return false;
    EntityRecords::storeLogicObj(record, m_properties);
    logCreated("Entity::createLogicObj 创建逻辑物件:%s,entityID:%d", m_properties);
    loadCreationSections(record, length, LogicObjRecordSize);
    buildRotatedView(record, 48, 52, 60);
    callOnCreated();
    refreshVisibility(true, true);
    return true;
}
