// The reader of world scenarios. Each line kind is one row of kLineKinds: its
// keyword, its word count and the reader that turns its words into what the
// stand-in sends; a new kind is a new row. The formats are listed at the head
// of WorldScenario.h and in the stand-in's README.
#include "standin/WorldScenario.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>

namespace Standin
{
namespace
{
using Words = std::vector<std::string>;

// An empty creation section of the logic-object system (kind 21).
const std::uint8_t kLogicSection[] = {21, 0, 0, 0};

bool toInt(const std::string& text, long long low, long long high, long long& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 0);
    return errno == 0 && *end == '\0' && out >= low && out <= high;
}

bool toFloat(const std::string& text, float low, float high, float& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtof(text.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(out) && out >= low && out <= high;
}

// Entity handles stay out of generation 0, which the client never resolves.
bool toHandle(const std::string& text, std::int32_t& out)
{
    long long v = 0;
    if (!toInt(text, 0x10000, 0x7FFFFFFF, v))
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool toName(const std::string& text, std::string& out)
{
    if (text.empty() || text.size() > 20)
        return false;
    out = text;
    return true;
}

class Record
{
public:
    explicit Record(std::size_t size) : m_bytes(size, 0) {}
    template <class T> Record& at(std::size_t offset, T value)
    {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
        return *this;
    }
    Record& text(std::size_t offset, const std::string& value)
    {
        std::memcpy(m_bytes.data() + offset, value.data(), value.size());
        return *this;
    }
    Bytes take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
};

// The movement section other entities carry: their speed, no path.
Bytes withMoveSection(Bytes record, float speed)
{
    const std::uint8_t head[] = {1, 0, 4, 0};
    record.insert(record.end(), head, head + sizeof head);
    const auto* p = reinterpret_cast<const std::uint8_t*>(&speed);
    record.insert(record.end(), p, p + sizeof speed);
    return record;
}

// The words every entity line starts with: HANDLE NAME MAP X Y MODEL.
struct Placed
{
    std::int32_t handle = 0;
    std::string name;
    std::int32_t map = 0;
    float x = 0;
    float y = 0;
    std::int32_t model = 0;
};

bool readPlaced(const Words& w, Placed& p)
{
    long long map = 0, model = 0;
    if (!toHandle(w[1], p.handle) || !toName(w[2], p.name) || !toInt(w[3], 0, 65535, map) ||
        !toFloat(w[4], 0.0f, 65535.0f, p.x) || !toFloat(w[5], 0.0f, 65535.0f, p.y) ||
        !toInt(w[6], 0, 0x7FFFFFFF, model))
        return false;
    p.map = static_cast<std::int32_t>(map);
    p.model = static_cast<std::int32_t>(model);
    return true;
}

// Kind, handle, name, scene, map and cell: the start of the records of players,
// NPCs and logic objects.
Record placedRecord(std::size_t size, std::uint8_t kind, const Placed& p)
{
    Record r(size);
    r.at(0, kind).at(1, p.handle).text(5, p.name).at(26, p.map).at(30, static_cast<std::uint16_t>(p.map));
    r.at(32, p.x).at(36, p.y);
    return r;
}

// The model scale the scenario's other entities are sent with: the sample figures are
// built 180 units tall for the character pages, a map's cell is one unit.
constexpr float kFigureScale = 0.011f;

bool readMain(const Words& w, WorldScenario& s)
{
    WorldScenario::MainPlayer m;
    long long map = 0, model = 0, level = 0, hp = 0, life = 0;
    if (!toInt(w[1], 0, 65535, map) || !toFloat(w[2], 0.0f, 65535.0f, m.x) || !toFloat(w[3], 0.0f, 65535.0f, m.y) ||
        !toInt(w[4], 0, 0x7FFFFFFF, model) || !toFloat(w[5], 0.01f, 100.0f, m.scale) ||
        !toFloat(w[6], 0.0f, 1000.0f, m.speed) || !toInt(w[7], 1, 65535, level) ||
        !toInt(w[8], 1, 0x7FFFFFFF, hp) || !toInt(w[9], 0, 1, life))
        return false;
    m.map = static_cast<std::int32_t>(map);
    m.model = static_cast<std::int32_t>(model);
    m.level = static_cast<std::int32_t>(level);
    m.hp = static_cast<std::int32_t>(hp);
    m.life = static_cast<std::int32_t>(life);
    s.mainPlayer = m;
    return true;
}

bool readPlayer(const Words& w, WorldScenario& s)
{
    Placed p;
    long long dir = 0;
    if (!readPlaced(w, p) || !toInt(w[7], 0, 7, dir))
        return false;
    Record r = placedRecord(112, 1, p);
    r.at<std::uint16_t>(45, 10).at(47, static_cast<std::uint8_t>(dir)).at(50, p.model).at(54, kFigureScale);
    r.at(62, std::int32_t(100)).at(66, std::int32_t(100)).at(86, 4.0f);
    s.entities.push_back(withMoveSection(r.take(), 4.0f));
    return true;
}

bool readNpc(const Words& w, WorldScenario& s)
{
    Placed p;
    long long config = 0, rx = 0, ry = 0, rz = 0;
    if (!readPlaced(w, p) || !toInt(w[7], 0, 0x7FFFFFFF, config) || !toInt(w[8], -360, 360, rx) ||
        !toInt(w[9], -360, 360, ry) || !toInt(w[10], -360, 360, rz))
        return false;
    Record r = placedRecord(132, 2, p);
    r.at<std::uint16_t>(45, 1).at(47, p.model).at(51, static_cast<std::int32_t>(config));
    r.at(55, std::int32_t(100)).at(59, std::int32_t(100)).at(71, kFigureScale).at(75, 2.0f);
    r.at(79, static_cast<std::int32_t>(rx)).at(83, static_cast<std::int32_t>(ry)).at(87, static_cast<std::int32_t>(rz));
    s.entities.push_back(withMoveSection(r.take(), 2.0f));
    return true;
}

bool readPet(const Words& w, WorldScenario& s)
{
    Placed p;
    std::int32_t owner = 0;
    if (!readPlaced(w, p) || !toHandle(w[7], owner))
        return false;
    // Another player's pet: the owner flag at 26 stays 0.
    Record r(151);
    r.at<std::uint8_t>(0, 3).at(1, p.handle).text(5, p.name).at(27, p.model).at(31, kFigureScale).at(35, p.x).at(39, p.y);
    r.at(43, p.map).at(47, p.map).at(81, owner).at(85, std::int32_t(1));
    s.entities.push_back(r.take());
    return true;
}

bool readLogic(const Words& w, WorldScenario& s)
{
    Placed p;
    long long config = 0, rx = 0, ry = 0, rz = 0;
    if (!readPlaced(w, p) || !toInt(w[7], 0, 0x7FFFFFFF, config) || !toInt(w[8], -360, 360, rx) ||
        !toInt(w[9], -360, 360, ry) || !toInt(w[10], -360, 360, rz))
        return false;
    Record r = placedRecord(76, 4, p);
    r.at(48, p.model).at(52, kFigureScale).at(56, static_cast<std::int32_t>(config));
    r.at(60, static_cast<std::int32_t>(rx)).at(64, static_cast<std::int32_t>(ry)).at(68, static_cast<std::int32_t>(rz));
    Bytes record = r.take();
    // The logic-object system's section, empty: it binds the object to its table row.
    record.insert(record.end(), std::begin(kLogicSection), std::end(kLogicSection));
    s.entities.push_back(std::move(record));
    s.logicCells.push_back({p.handle, {static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)}});
    return true;
}

bool findLogic(const WorldScenario& s, std::int32_t handle, std::pair<std::int32_t, std::int32_t>* cell = nullptr)
{
    for (const auto& logic : s.logicCells)
    {
        if (logic.first != handle)
            continue;
        if (cell)
            *cell = logic.second;
        return true;
    }
    return false;
}

template <class T> void append(Bytes& out, T value)
{
    const std::size_t at = out.size();
    out.resize(at + sizeof value);
    std::memcpy(out.data() + at, &value, sizeof value);
}

// Module 8 sub 42 to a logic object: its handle, then the kind byte.
Bytes logicMessage(std::int32_t handle, std::uint8_t kind)
{
    Bytes m{8, 42};
    append(m, handle);
    m.push_back(kind);
    return m;
}

bool readInt32(const std::string& text, std::int32_t& out)
{
    long long v = 0;
    if (!toInt(text, -0x7FFFFFFFLL - 1, 0x7FFFFFFF, v))
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool readLogicMessage(const Words& w, WorldScenario& s)
{
    std::int32_t handle = 0;
    long long kind = 0;
    if (w.size() < 3 || !toHandle(w[1], handle) || !toInt(w[2], 0, 9, kind))
        return false;
    WorldScenario::Timed t;
    t.message = logicMessage(handle, static_cast<std::uint8_t>(kind));
    const std::size_t fields = w.size() - 3;
    if (kind == 0)
    {
        long long on = 0;
        if (fields != 1 || !toInt(w[3], 0, 1, on))
            return false;
        t.message.push_back(static_cast<std::uint8_t>(on));
    }
    else if (kind == 7)
    {
        std::int32_t x = 0, y = 0, id = 0;
        long long on = 0;
        if (fields != 4 || !readInt32(w[3], x) || !readInt32(w[4], y) || !readInt32(w[5], id) ||
            !toInt(w[6], 0, 1, on))
            return false;
        append(t.message, x);
        append(t.message, y);
        append(t.message, id);
        t.message.push_back(static_cast<std::uint8_t>(on));
    }
    else if (kind == 8)
    {
        if (fields == 0 || fields % 3 != 0 || fields > 300)
            return false;
        append(t.message, static_cast<std::uint32_t>(fields / 3));
        for (std::size_t i = 3; i < w.size(); ++i)
        {
            std::int32_t v = 0;
            if (!readInt32(w[i], v))
                return false;
            append(t.message, v);
        }
    }
    else if (kind == 1 || kind == 2 || fields != 0)
    {
        return false;
    }
    s.timed.push_back(std::move(t));
    return true;
}

bool readOperate(const Words& w, WorldScenario& s)
{
    WorldScenario::Operable o;
    long long range = 0;
    if (w.size() < 4 || w.size() > 20 || !toHandle(w[1], o.handle) || !toInt(w[2], 0, 65535, range) ||
        !findLogic(s, o.handle))
        return false;
    // One answer an object: a second line would leave which one is sent to the order of a search.
    for (const WorldScenario::Operable& known : s.operables)
        if (known.handle == o.handle)
            return false;
    o.range = static_cast<std::int32_t>(range);
    for (std::size_t i = 3; i < w.size(); ++i)
    {
        long long kind = 0;
        if (!toInt(w[i], 0, 9, kind) || kind == 1 || kind == 2 || kind == 7 || kind == 8)
            return false;
        o.kinds.push_back(static_cast<std::uint8_t>(kind));
    }
    s.operables.push_back(std::move(o));
    return true;
}

bool readHex(const std::string& text, Bytes& out)
{
    if (text.size() % 2 != 0 || text.size() > 8000)
        return false;
    for (std::size_t i = 0; i < text.size(); i += 2)
    {
        long long byte = 0;
        if (!std::isxdigit(static_cast<unsigned char>(text[i])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 1])) || !toInt("0x" + text.substr(i, 2), 0, 255, byte))
            return false;
        out.push_back(static_cast<std::uint8_t>(byte));
    }
    return true;
}

// Timed entity messages the stand-in may send.
bool timedEntitySub(long long sub)
{
    for (long long allowed : {1, 18, 21, 24, 77, 79, 131, 132, 133})
        if (sub == allowed)
            return true;
    return false;
}

bool toWire(const std::string& text, std::uint16_t& out)
{
    float v = 0.0f;
    if (!toFloat(text, 0.0f, 655.35f, v))
        return false;
    out = static_cast<std::uint16_t>(std::lround(v * 100.0f));
    return true;
}

// at MS WORD ...: the movement messages by name (list in WorldScenario.h).
bool readTimedMove(const Words& w, WorldScenario::Timed& t)
{
    const std::string& word = w[2];
    Bytes& m = t.message;
    const auto head = [&m](std::uint8_t sub, std::int32_t handle, std::uint8_t code) {
        m = {2, sub};
        append(m, handle);
        m.push_back(code);
    };
    std::int32_t handle = WorldScenario::MainPlayerHandle;
    if (word == "timequery" || word == "encounterend")
    {
        if (w.size() != 3)
            return false;
        head(1, handle, word == "timequery" ? 15 : 29);
        return true;
    }
    long long v = 0;
    if (word == "encountercount")
    {
        if (w.size() != 4 || !toInt(w[3], -0x7FFFFFFF, 0x7FFFFFFF, v))
            return false;
        head(1, handle, 30);
        append(m, static_cast<std::int32_t>(v));
        return true;
    }
    if (w.size() < 5 || !toHandle(w[3], handle))
        return false;
    float f = 0.0f;
    if (word == "walk" || word == "walk8")
    {
        if (w.size() > 5 + 255 || !toFloat(w[4], 0.0f, 1000.0f, f))
            return false;
        head(1, handle, word == "walk" ? 1 : 8);
        append(m, f);
        m.push_back(static_cast<std::uint8_t>(w.size() - 5));
        for (std::size_t i = 5; i < w.size(); ++i)
        {
            const std::size_t comma = w[i].find(',');
            std::uint16_t x = 0, y = 0;
            if (comma == std::string::npos || !toWire(w[i].substr(0, comma), x) || !toWire(w[i].substr(comma + 1), y))
                return false;
            append(m, x);
            append(m, y);
        }
        return w.size() > 5;
    }
    if (word == "stand")
    {
        std::uint16_t x = 0, y = 0;
        long long turn = 0;
        if (w.size() != 8 || !toInt(w[4], 0, 7, v) || !toWire(w[5], x) || !toWire(w[6], y) || !toInt(w[7], 0, 1, turn))
            return false;
        head(1, handle, 2);
        m.push_back(static_cast<std::uint8_t>(v));
        append(m, x);
        append(m, y);
        m.push_back(static_cast<std::uint8_t>(turn));
        return true;
    }
    if (w.size() != 5)
        return false;
    if (word == "limit" || word == "statemask")
    {
        if (!toInt(w[4], 0, 0xFFFFFFFFll, v))
            return false;
        head(word == "limit" ? 1 : 79, handle, word == "limit" ? 3 : 1);
        append(m, static_cast<std::uint32_t>(v));
        return true;
    }
    if (word == "turn")
    {
        if (!toInt(w[4], 0, 7, v))
            return false;
        head(1, handle, 10);
        m.push_back(static_cast<std::uint8_t>(v));
        return true;
    }
    if (word == "speed")
    {
        if (!toFloat(w[4], 0.0f, 1000.0f, f))
            return false;
        head(1, handle, 11);
        append(m, f);
        return true;
    }
    if (word == "walkeffect")
    {
        if (!toInt(w[4], 1, 2, v))
            return false;
        head(1, handle, 25);
        append(m, static_cast<std::uint32_t>(v));
        return true;
    }
    return false;
}

bool isMoveWord(const std::string& word)
{
    for (const char* k : {"walk", "walk8", "stand", "limit", "turn", "speed", "walkeffect", "statemask", "timequery",
                          "encounterend", "encountercount"})
        if (word == k)
            return true;
    return false;
}

bool readAt(const Words& w, WorldScenario& s)
{
    if (w.size() >= 3 && isMoveWord(w[2]))
    {
        long long ms = 0;
        WorldScenario::Timed t;
        if (!toInt(w[1], 0, 3600000, ms) || !readTimedMove(w, t))
            return false;
        t.afterMs = static_cast<std::uint32_t>(ms);
        s.timed.push_back(std::move(t));
        return true;
    }
    if (w.size() < 4 || w.size() > 5)
        return false;
    long long ms = 0;
    std::int32_t handle = 0;
    if (!toInt(w[1], 0, 3600000, ms) || !toHandle(w[3], handle))
        return false;
    WorldScenario::Timed t;
    t.afterMs = static_cast<std::uint32_t>(ms);
    Bytes& m = t.message;
    if (w[2] == "0/10" && w.size() == 4)
    {
        m = {0, 10, 1, 0};
        for (int i = 0; i < 4; ++i)
            m.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(handle) >> (8 * i)));
    }
    else if (w[2].compare(0, 2, "2/") == 0)
    {
        long long sub = 0;
        if (!toInt(w[2].substr(2), 0, 255, sub) || !timedEntitySub(sub))
            return false;
        m = {2, static_cast<std::uint8_t>(sub)};
        for (int i = 0; i < 4; ++i)
            m.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(handle) >> (8 * i)));
        if (w.size() == 5 && !readHex(w[4], m))
            return false;
    }
    else
    {
        return false;
    }
    s.timed.push_back(std::move(t));
    return true;
}

// The region change the stand-in sends right after the entry: module 12, a
// 4-byte head field, type 6, the previous region (none) and the new one; the
// client names the region from its own table, so both texts stay empty.
bool readRegion(const Words& w, WorldScenario& s)
{
    long long id = 0;
    if (!toInt(w[1], 1, 0xFFFF, id))
        return false;
    WorldScenario::Timed t;
    t.message = {12, 0, 0, 0, 0, 0, 6, 0, 0};
    t.message.push_back(static_cast<std::uint8_t>(id & 0xFF));
    t.message.push_back(static_cast<std::uint8_t>(id >> 8));
    t.message.resize(t.message.size() + 42, 0);
    s.timed.push_back(std::move(t));
    return true;
}

bool readGrid(const Words& w, WorldScenario& s)
{
    long long map = 0;
    if (!toInt(w[1], 0, 65535, map) || w[2].empty() || w[2].size() > 260 || s.grids.size() >= 64)
        return false;
    s.grids.emplace_back(static_cast<std::int32_t>(map), w[2]);
    return true;
}

bool readRefusePaths(const Words&, WorldScenario& s)
{
    s.refusePaths = true;
    return true;
}

// A map change MS milliseconds after the entry: module 0, sub 11, then the map, the
// scene, the cell and the direction.
bool readMapChange(const Words& w, WorldScenario& s)
{
    long long map = 0, scene = 0, x = 0, y = 0, dir = 0, ms = 0;
    if (!toInt(w[1], 0, 65535, map) || !toInt(w[2], 0, 0xFFFFFFFF, scene) || !toInt(w[3], 0, 65535, x) ||
        !toInt(w[4], 0, 65535, y) || !toInt(w[5], 0, 7, dir) || !toInt(w[6], 0, 3600000, ms))
        return false;
    WorldScenario::Timed t;
    t.afterMs = static_cast<std::uint32_t>(ms);
    t.message = {0, 11};
    for (long long value : {map, scene, x, y, dir})
        for (int i = 0; i < 4; ++i)
            t.message.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    s.timed.push_back(std::move(t));
    return true;
}

struct LineKind
{
    const char* keyword;
    // Words of the line, the keyword included; 0: the reader checks.
    std::size_t words;
    bool (*read)(const Words& words, WorldScenario& scenario);
};

const LineKind kLineKinds[] = {
    {"main", 10, &readMain},    {"player", 8, &readPlayer}, {"npc", 11, &readNpc},  {"monster", 11, &readNpc},
    {"pet", 8, &readPet},       {"logic", 11, &readLogic},  {"at", 0, &readAt},
    {"region", 2, &readRegion}, {"logicobj", 0, &readLogicMessage}, {"operate", 0, &readOperate},
    {"grid", 3, &readGrid},     {"refuse-paths", 1, &readRefusePaths},
    {"mapchange", 7, &readMapChange},
};

// A world bigger than this is a mistake in the file.
const std::size_t kMostEntities = 1000;
const std::size_t kMostTimed = 1000;
} // namespace

bool WorldScenario::parse(const std::string& text, int* errorLine)
{
    *this = WorldScenario();
    std::istringstream in(text);
    std::string row;
    int lineNo = 0;
    while (std::getline(in, row))
    {
        ++lineNo;
        std::istringstream split(row);
        Words w;
        for (std::string word; split >> word;)
            w.push_back(word);
        if (w.empty() || w[0][0] == '#')
            continue;
        bool ok = false;
        for (const LineKind& kind : kLineKinds)
        {
            if (w[0] != kind.keyword)
                continue;
            ok = (kind.words == 0 || w.size() == kind.words) && kind.read(w, *this);
            break;
        }
        ok = ok && entities.size() <= kMostEntities && timed.size() <= kMostTimed;
        if (!ok)
        {
            if (errorLine)
                *errorLine = lineNo;
            *this = WorldScenario();
            return false;
        }
    }
    return true;
}

Bytes WorldScenario::mainPlayerRecord(const std::string& name, std::uint32_t serverMs) const
{
    const MainPlayer& m = mainPlayer;
    Record r(585);
    r.at<std::uint8_t>(0, 1).at(1, MainPlayerHandle).text(5, name.substr(0, 20)).at(26, m.map);
    r.at(30, static_cast<std::uint16_t>(m.map)).at(32, m.x).at(36, m.y).at(44, static_cast<std::uint8_t>(m.life));
    r.at(45, static_cast<std::uint16_t>(m.level)).at<std::uint8_t>(47, 3).at(50, m.hp).at(54, m.hp);
    r.at(114, m.model).at(118, m.scale).at<std::int32_t>(122, 1).at(126, m.speed);
    Bytes record = r.take();
    // The movement system's section: the server clock, no move limit, the speed, no path.
    const std::uint8_t section[] = {1, 0, 12, 0};
    record.insert(record.end(), section, section + sizeof section);
    append(record, serverMs);
    append(record, std::uint32_t(0));
    append(record, m.speed);
    // The logic-object system's, empty: the main player's takes the block messages.
    record.insert(record.end(), std::begin(kLogicSection), std::end(kLogicSection));
    return record;
}

bool WorldScenario::answerOperate(const Bytes& request, std::vector<Bytes>& replies, std::string& problem) const
{
    replies.clear();
    // 08 29, 1, the object's handle, the player's handle.
    if (request.size() != 11 || request[0] != 8 || request[1] != 41 || request[2] != 1)
    {
        problem = "operate request of a wrong shape";
        return false;
    }
    std::int32_t object = 0, player = 0;
    std::memcpy(&object, &request[3], 4);
    std::memcpy(&player, &request[7], 4);
    if (player != MainPlayerHandle)
    {
        problem = "operate request for another player";
        return false;
    }
    std::pair<std::int32_t, std::int32_t> cell;
    const Operable* operable = nullptr;
    for (const Operable& o : operables)
        if (o.handle == object)
            operable = &o;
    if (!operable || !findLogic(*this, object, &cell))
    {
        problem = "operate request for an object that cannot be operated";
        return false;
    }
    const std::int64_t dx = std::int64_t(static_cast<std::int32_t>(mainPlayer.x)) - cell.first;
    const std::int64_t dy = std::int64_t(static_cast<std::int32_t>(mainPlayer.y)) - cell.second;
    if (std::llabs(dx) > operable->range || std::llabs(dy) > operable->range)
    {
        problem = "operate request from out of range";
        return false;
    }
    for (std::uint8_t kind : operable->kinds)
    {
        Bytes m = logicMessage(object, kind);
        if (kind == 0)
            m.push_back(0);
        replies.push_back(std::move(m));
    }
    return true;
}
} // namespace Standin
