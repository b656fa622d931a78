// Arbitrary bytes as a creation record of each kind and as each of the
// entity's own messages. The first byte chooses: 0..4 a record (main player,
// player, NPC, pet, logic object: the kind byte set to it) read from the rest; 5..12 a message
// (18, 21, 24, 77, 131, 132, 133, 79) fired at an NPC and at a player.
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
void check(bool ok, const char* what)
{
    if (!ok)
    {
        std::fprintf(stderr, "entity input: %s\n", what);
        std::abort();
    }
}

GlobalProvider& registry()
{
    static GlobalProvider provider;
    return provider;
}

// A well-formed record to build the entity the messages go to.
std::vector<std::uint8_t> recordOf(std::uint8_t kind, std::size_t size)
{
    std::vector<std::uint8_t> r(size, 0);
    r[0] = kind;
    const std::int32_t handle = 0x00100002;
    std::memcpy(&r[1], &handle, sizeof handle);
    std::memcpy(&r[5], "fuzz", 4);
    return r;
}

void fireAt(std::uint8_t kind, std::size_t size, std::uint32_t id, const std::uint8_t* data, std::size_t length)
{
    Entity* e = new Entity(registry());
    const std::vector<std::uint8_t> r = recordOf(kind, size);
    check(e->create(r.data(), static_cast<std::int32_t>(r.size()), false), "a well-formed record refused");
    e->getMsgServer()->fire(id, data, static_cast<std::int32_t>(length));
    check(e->getPropInt(2, 0) == kind && e->getId() == 0x00100002, "a message changed the kind or the handle");
    e->release();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0] % 13;
    const std::uint8_t* rest = data + 1;
    const std::size_t length = size - 1;
    if (choice <= 4)
    {
        // Choices 1..4 make the record that kind; the main player's keeps its own kind byte.
        std::vector<std::uint8_t> record(rest, rest + length);
        if (choice != 0 && !record.empty())
            record[0] = choice;
        Entity* e = new Entity(registry());
        const bool made = e->create(record.data(), static_cast<std::int32_t>(record.size()), choice == 0);
        if (made)
        {
            check(choice == 0 || e->getPropInt(2, 0) == choice, "a record made another kind");
            check(e->getPropString(1, "").str().size() <= 20, "a name longer than its field");
        }
        if (registry().getMainPlayer() == e)
            registry().setMainPlayer(nullptr);
        e->release();
        return 0;
    }
    static const std::uint32_t kMessages[] = {18, 21, 24, 77, 131, 132, 133, 79};
    const std::uint32_t id = kMessages[(choice - 5) % 8];
    fireAt(2, Entity::NpcRecordSize, id, rest, length);
    fireAt(1, Entity::PlayerRecordSize, id, rest, length);
    return 0;
}
