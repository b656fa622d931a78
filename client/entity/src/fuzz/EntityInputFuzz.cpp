// Arbitrary bytes as a creation record of each kind and as each of the
// entity's own messages. The first byte chooses: 0..4 a record (main player,
// player, NPC, pet, logic object: the kind byte set to it) read from the rest; 5..12 a message
// (18, 21, 24, 77, 131, 132, 133, 79) fired at an NPC and at a player; 13 a
// logic-object message (sub 42) at a live logic-object system, and the same
// bytes as blocked areas placed on and freed from a small grid.
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"
#include "client/entities/LogicObjBlockMap.h"
#include "client/entities/LogicObjSystem.h"
#include "client/scene/ISceneGird.h"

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

// A grid that keeps the two logic-object flags of each cell.
class FlagGrid : public ISceneGird
{
public:
    static const std::int32_t Size = 16;
    std::int32_t getWidth() const override { return Size; }
    std::int32_t getHeight() const override { return Size; }
    bool getCell(std::int32_t, std::int32_t, std::int32_t*) const override { return false; }
    const std::vector<std::int32_t>& getCells() const override { return cells; }
    bool contains(const RoutePoint&) const override { return false; }
    void addDynamicBlock(std::int32_t, std::int32_t, std::int32_t) override {}
    void addOccupant(std::int32_t, std::int32_t, std::int32_t) override {}
    bool setTempBlock(std::int32_t, std::int32_t, std::uint8_t) override { return false; }
    bool isBlocked(std::int32_t, std::int32_t) const override { return false; }
    bool setLogicObjectCell(std::int32_t c, std::int32_t r, std::uint8_t on) override { return flag(c, r, 0x100, on); }
    bool isBlockedWithObjects(std::int32_t, std::int32_t) const override { return false; }
    bool setExtraBlock(std::int32_t c, std::int32_t r, std::uint8_t on) override { return flag(c, r, 0x200, on); }
    bool flag(std::int32_t c, std::int32_t r, std::int32_t f, std::uint8_t on)
    {
        check(c >= 0 && r >= 0 && c < Size && r < Size, "a cell outside the grid");
        std::int32_t& cell = cells[c + Size * r];
        cell = on ? (cell | f) : (cell & ~f);
        return true;
    }
    std::vector<std::int32_t> cells = std::vector<std::int32_t>(Size * Size, 0);
};

void logicObjects(const std::uint8_t* data, std::size_t length)
{
    // The registry holds no tables, scene or windows: every path must pass them by.
    LogicObjSystem* system = new LogicObjSystem(registry());
    system->onServerMsg(LogicObjSystem::MsgId, data, static_cast<std::int32_t>(length));
    check(!system->isOperating(), "a message started an operation");
    system->release();

    // Areas of 9 bytes each (table id, x, y, extent, on), each placement freed at the end.
    FlagGrid grid;
    LogicObjBlockMap blocks;
    std::vector<LogicObjBlockMap::Area> placed;
    for (std::size_t at = 0; at + 9 <= length && placed.size() < 64; at += 9)
    {
        const std::uint8_t* b = data + at;
        LogicObjBlockMap::Area a;
        a.tableId = b[0] % 4;
        a.x = static_cast<std::int8_t>(b[1]);
        a.y = static_cast<std::int8_t>(b[2]);
        a.left = a.x - b[3] % 8;
        a.right = a.x + b[4] % 8;
        a.top = a.y - b[5] % 8;
        a.bottom = a.y + b[6] % 8;
        a.blocksWalking = b[7] & 1;
        blocks.apply(grid, 1001, a, (b[8] & 1) != 0);
        placed.push_back(a);
    }
    for (const LogicObjBlockMap::Area& a : placed)
        blocks.apply(grid, 1001, a, false);
    for (std::int32_t cell : grid.cells)
        check(cell == 0, "a cell stays blocked after every object was freed");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0] % 14;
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
    if (choice == 13)
    {
        logicObjects(rest, length);
        return 0;
    }
    static const std::uint32_t kMessages[] = {18, 21, 24, 77, 131, 132, 133, 79};
    const std::uint32_t id = kMessages[(choice - 5) % 8];
    fireAt(2, Entity::NpcRecordSize, id, rest, length);
    fireAt(1, Entity::PlayerRecordSize, id, rest, length);
    return 0;
}
