#include "LifeGroups.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/IEntity.h"
#include "client/scene/IGameWorld3d.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/wrapper/ICombineEffectGroupResourceManagerWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupStateWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "engine/display/wrapper/IStageStateWrapper.h"
#include "tessel/event/EventData.h"
#include "tessel/event/EventServer.h"

#include <cmath>

namespace LifeGroups
{
namespace
{
Ogre::IDisplayLayer* displayLayer(IGlobalProvider& provider)
{
    IGameWorld3d* world = provider.getGameWorld3d();
    return world ? world->getDisplayLayer() : nullptr;
}
} // namespace

Ogre::ICombineEffectGroupResourceManagerWrapper* manager(IGlobalProvider& provider)
{
    Ogre::IDisplayLayer* layer = displayLayer(provider);
    return layer ? layer->getCombineEffectGroupResourceManagerWrapper() : nullptr;
}

std::uint16_t startStages(IGlobalProvider& provider, Ogre::ICombineEffectGroupStateWrapper* state,
                          Ogre::IModelViewWrapper* source, Ogre::IModelViewWrapper* target, bool withScene)
{
    if (!state)
        return 0;
    Ogre::NecessaryParameter block;
    if (withScene)
        if (Ogre::IDisplayLayer* layer = displayLayer(provider))
            block.viewport = layer->getViewport();
    Ogre::NecessaryParameter::Source from;
    from.wrapper = source;
    block.sources.push_back(from);
    if (target)
    {
        // The target model as the engine's blocks carry one: its place, facing and scale.
        const Ogre::Vector2 yawPitch = target->getWorldYawPitch();
        Ogre::PositionInfo info;
        info.first = target->getPosition();
        info.second = Ogre::Vector3(std::cos(yawPitch.y) * std::cos(yawPitch.x), std::sin(yawPitch.y),
                                    -std::cos(yawPitch.y) * std::sin(yawPitch.x));
        info.third = target->getScale();
        block.targets.push_back(info);
    }
    const std::uint16_t count = state->getStageCount();
    for (std::uint16_t i = 0; i < count; ++i)
    {
        Ogre::IStageStateWrapper* stage = state->getStage(i);
        if (!stage)
            continue;
        if (Ogre::INecessaryParamterOperator* parameters = stage->getParameterOperator())
            parameters->setParameter(block);
        stage->start();
    }
    return count;
}

bool playOnModel(IGlobalProvider& provider, const char* name, const char* resource, Ogre::IModelViewWrapper* model,
                 Ogre::CombineEffectGroupCallback* callback, std::int32_t handle, const char* existsLine,
                 const char* emptyLine, const char* playLine)
{
    Ogre::ICombineEffectGroupResourceManagerWrapper* groups = manager(provider);
    Ogre::ICombineEffectGroupStateWrapper* state = nullptr;
    if (groups)
    {
        state = groups->getGroupState(Ogre::TOgreName(name));
        if (state)
            CLIENT_LOG_E(existsLine, handle);
        else
            state = groups->createGroupState(Ogre::TOgreName(name), Ogre::TOgreName(resource));
    }
    const std::uint16_t stages = state ? state->getStageCount() : 0;
    if (stages == 0)
        CLIENT_LOG_E(emptyLine, handle, 0);
    if (playLine)
        TESSEL_LOG(::Client::instance(), Tessel::LOG_I, playLine, handle, name);
    if (stages == 0)
    {
        // An empty state would never end: it is not kept.
        if (state)
            groups->destoryGroupState(state);
        return false;
    }
    startStages(provider, state, model, nullptr, true);
    groups->requestDestroyWhenPlayEnd(state, callback, Ogre::TOgreName());
    return true;
}

void fireHandleEvent(IEntity& entity, std::uint32_t eventId)
{
    const std::int32_t handle = entity.getPropInt(EntityPropHandle, 0);
    const Tessel::EventData args{&handle, static_cast<std::int32_t>(sizeof handle)};
    entity.getEventServer()->fire(eventId, &args);
}
} // namespace LifeGroups
