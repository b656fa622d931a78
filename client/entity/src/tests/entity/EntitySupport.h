#pragma once
#include "mocks/ByteWriter.h"
#include "mocks/LineRecorder.h"
#include "mocks/MockedRegistry.h"
#include "client/entities/Entity.h"
#include "client/entity/EntityEventArgs.h"
#include "tessel/event/EventServerDelegateTemplate.h"

#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Creation records laid out as the server sends them.
struct RecordBuilder
{
    explicit RecordBuilder(std::size_t size) : bytes(size, 0) {}
    template <class T> RecordBuilder& at(std::size_t offset, T value)
    {
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return *this;
    }
    RecordBuilder& text(std::size_t offset, const std::string& value)
    {
        std::memcpy(bytes.data() + offset, value.data(), value.size());
        return *this;
    }
    // One creation section appended after the record.
    RecordBuilder& section(std::uint16_t kind, const Bytes& data)
    {
        put(bytes, kind);
        put(bytes, static_cast<std::uint16_t>(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
        return *this;
    }
    std::int32_t size() const { return static_cast<std::int32_t>(bytes.size()); }
    std::vector<std::uint8_t> bytes;
};

// The head every record starts with.
inline RecordBuilder record(std::size_t size, std::uint8_t kind, std::int32_t handle, const std::string& name)
{
    RecordBuilder r(size);
    r.at<std::uint8_t>(0, kind).at(1, handle).text(5, name);
    return r;
}

// Keeps the records of one entity event.
class EventLog : public Tessel::ObjectHandleBase<EventLog>
{
public:
    EventLog(Tessel::EventServer& server, std::uint32_t id)
    {
        Tessel::EventServerDelegatePtr holder(new Tessel::EventServerDelegateTemplate<EventLog>(&EventLog::onEvent, this));
        server.subscribe(id, &holder);
    }
    std::int32_t onEvent(const Tessel::EventData* args)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(args->data);
        records.emplace_back(bytes, bytes + args->size);
        if (args->size == static_cast<std::int32_t>(sizeof(EntityPropChangeArgs)))
        {
            const auto* change = static_cast<const EntityPropChangeArgs*>(args->data);
            // Texts are only valid during the event: keep copies.
            if (change->type == 133)
                texts.emplace_back(static_cast<const char*>(change->oldValue.pointer),
                                   static_cast<const char*>(change->newValue.pointer));
            if (change->type == 132)
                int64s.emplace_back(*static_cast<const std::int64_t*>(change->oldValue.pointer),
                                    *static_cast<const std::int64_t*>(change->newValue.pointer));
        }
        return 0;
    }
    template <class T> T as(std::size_t i) const
    {
        T value;
        std::memcpy(&value, records.at(i).data(), sizeof value);
        return value;
    }
    std::vector<std::vector<std::uint8_t>> records;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::int64_t, std::int64_t>> int64s;
};

// A registry with doubles and entities of the real class; views are mock
// views the test owns.
struct EntityFixture
{
    EntityFixture()
    {
        registry.provider.entityCreator().setEntityMaker([this]() -> IEntity* { return new Entity(registry.provider); });
        Entity::setViewMaker(
            [this](IEntity&) -> IGameLiving*
            {
                views.emplace_back(new ::testing::NiceMock<MockGameLiving>);
                return views.back().get();
            });
        Entity::setClock([this] { return now; });
    }
    ~EntityFixture()
    {
        Entity::setViewMaker(nullptr);
        Entity::setClock(nullptr);
    }

    // Through the entity factory, as a creation message arrives.
    Entity* announce(const RecordBuilder& r, bool isMainPlayer = false)
    {
        return static_cast<Entity*>(
            registry.provider.entityFactory().createEntity(r.bytes.data(), r.size(), isMainPlayer));
    }

    MockedRegistry registry;
    std::vector<std::unique_ptr<::testing::NiceMock<MockGameLiving>>> views;
    std::uint64_t now = 100000;
};

// A bare entity of a kind with a handle, made without a record.
inline std::unique_ptr<Entity> bareEntity(IGlobalProvider& provider, std::int32_t kind, std::int32_t handle)
{
    std::unique_ptr<Entity> entity(new Entity(provider));
    entity->getPropertySet()->setInt(0, handle);
    entity->getPropertySet()->setInt(2, kind);
    return entity;
}
