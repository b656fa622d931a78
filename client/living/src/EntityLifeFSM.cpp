#include "client/living/EntityLifeFSM.h"

#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"

#include <cstdint>

EntityLifeFSM::EntityLifeFSM(IGlobalProvider& provider) : m_provider(provider), m_alive(provider), m_dead(provider)
{
    m_alive.setDeadState(&m_dead);
    m_dead.setLifeState(&m_alive);
}

void EntityLifeFSM::init(std::int32_t handle, bool startDead)
{
    m_handle = handle;
    m_alive.setEntityHandle(handle);
    m_dead.init(handle, startDead);
    m_current = startDead ? static_cast<IEntityLifeState*>(&m_dead) : &m_alive;
}

void EntityLifeFSM::die(bool playAction)
{
    m_current = &m_dead;
    m_dead.enter();
    if (playAction)
        playDeathAction();
}

void EntityLifeFSM::relive()
{
    if (!m_current || !m_current->isDeadState())
        return;
    m_dead.stopCurrentAction();
    m_current = &m_alive;
    m_alive.enter();
}

bool EntityLifeFSM::playDeathAction()
{
    m_dead.playDeadAction();
    if (m_current != &m_dead)
        TESSEL_LOG(::Client::instance(), Tessel::LOG_I, "EntityLifeFSM::playDeathAction  entityID:%d,lifeState is life ",
                   m_handle);
    return true;
}

void EntityLifeFSM::sendReliveRequest(std::int32_t target)
{
    const std::uint32_t word = static_cast<std::uint32_t>(target);
    const std::uint8_t message[7] = {2, 22, 2, static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                     static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
    IClientSocketClient* socket = m_provider.getClientSocket();
    if (!socket)
    {
        CLIENT_LOG_E("[EntityLifeFSM::sendReliveRequest]no connection for the relive request of %d", target);
        return;
    }
    socket->send(message, static_cast<std::int32_t>(sizeof message));
}
