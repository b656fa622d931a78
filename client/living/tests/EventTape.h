#pragma once
#include "tessel/event/EventData.h"
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/handle/ObjectHandleBase.h"

#include <cstdint>
#include <cstring>
#include <vector>

// Keeps the records of the events of some ids on one server, in order.
class EventTape : public Tessel::ObjectHandleBase<EventTape>
{
public:
    struct Entry
    {
        std::uint32_t id;
        std::vector<std::int32_t> words;
    };
    EventTape(Tessel::EventServer& server, std::initializer_list<std::uint32_t> ids) : m_server(server)
    {
        for (std::uint32_t id : ids)
        {
            Tessel::EventServerDelegatePtr holder(new Tessel::EventServerDelegateTemplate<EventTape>(onFor(id), this));
            server.subscribe(id, &holder);
        }
    }
    std::int32_t count(std::uint32_t id) const
    {
        std::int32_t n = 0;
        for (const Entry& e : entries)
            n += e.id == id;
        return n;
    }
    std::vector<Entry> entries;

private:
    using Handler = std::int32_t (EventTape::*)(const Tessel::EventData*);
    // One handler a slot: the server keeps one (handler, target) pair an id.
    std::int32_t record(std::size_t slot, const Tessel::EventData* args)
    {
        Entry e{m_ids.at(slot), {}};
        e.words.resize(static_cast<std::size_t>(args->size) / 4);
        std::memcpy(e.words.data(), args->data, e.words.size() * 4);
        entries.push_back(e);
        return 0;
    }
    std::int32_t on0(const Tessel::EventData* a) { return record(0, a); }
    std::int32_t on1(const Tessel::EventData* a) { return record(1, a); }
    std::int32_t on2(const Tessel::EventData* a) { return record(2, a); }
    std::int32_t on3(const Tessel::EventData* a) { return record(3, a); }
    std::int32_t on4(const Tessel::EventData* a) { return record(4, a); }
    std::int32_t on5(const Tessel::EventData* a) { return record(5, a); }
    Handler onFor(std::uint32_t id)
    {
        static const Handler handlers[] = {&EventTape::on0, &EventTape::on1, &EventTape::on2,
                                           &EventTape::on3, &EventTape::on4, &EventTape::on5};
        m_ids.push_back(id);
        return handlers[m_ids.size() - 1];
    }

    Tessel::EventServer& m_server;
    std::vector<std::uint32_t> m_ids;
};
