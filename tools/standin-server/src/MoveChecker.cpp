#include "standin/MoveChecker.h"

#include "client/scene/CMap.h"
#include "client/scene/SceneGird.h"

#include <cmath>
#include <cstring>

namespace Standin
{
namespace
{
template <class T> T at(const Bytes& p, std::size_t offset)
{
    T v;
    std::memcpy(&v, p.data() + offset, sizeof v);
    return v;
}

template <class T> void append(Bytes& m, T value)
{
    const auto* b = reinterpret_cast<const std::uint8_t*>(&value);
    m.insert(m.end(), b, b + sizeof value);
}

std::uint16_t wire(float v)
{
    const double scaled = static_cast<double>(v) * 100.0;
    return scaled <= 0.0 ? 0 : scaled >= 65535.0 ? 65535 : static_cast<std::uint16_t>(scaled);
}
} // namespace

MoveChecker::MoveChecker() : m_start(std::chrono::steady_clock::now())
{
}

MoveChecker::~MoveChecker() = default;

bool MoveChecker::setWorld(const WorldScenario& world, const std::string& folder, const Problem& problem)
{
    m_problem = problem;
    m_map = world.mainPlayer.map;
    m_scene = static_cast<std::uint32_t>(world.mainPlayer.map);
    m_refusePaths = world.refusePaths;
    m_x = world.mainPlayer.x;
    m_y = world.mainPlayer.y;
    bool ok = true;
    for (const auto& entry : world.grids)
    {
        const std::string path = folder.empty() || entry.second[0] == '/' ? entry.second : folder + "/" + entry.second;
        CMap* map = CMap::create();
        std::unique_ptr<SceneGird> grid(new SceneGird);
        if (!map || !map->load(path.c_str()) || !grid->loadFromMap(map))
        {
            ok = false;
            if (m_problem)
                m_problem("grid of map " + std::to_string(entry.first) + " does not load: " + path);
        }
        else
        {
            m_grids[entry.first] = std::move(grid);
        }
        if (map)
            map->release();
    }
    return ok;
}

void MoveChecker::reset(float x, float y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_x = x;
    m_y = y;
}

void MoveChecker::enterMap(std::int32_t map, std::uint32_t scene, float x, float y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_map = map;
    m_scene = scene;
    m_x = x;
    m_y = y;
}

std::uint32_t MoveChecker::nowMs() const
{
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start).count());
}

float MoveChecker::heldX() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_x;
}

float MoveChecker::heldY() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_y;
}

const SceneGird* MoveChecker::gridOf(std::int32_t map) const
{
    const auto it = m_grids.find(map);
    return it == m_grids.end() ? nullptr : it->second.get();
}

void MoveChecker::stand(const Send& send)
{
    Bytes m{2, 1};
    append(m, WorldScenario::MainPlayerHandle);
    m.push_back(2);
    m.push_back(100); // keep the direction
    std::lock_guard<std::mutex> lock(m_mutex);
    append(m, wire(m_x));
    append(m, wire(m_y));
    m.push_back(0);
    send(m);
}

void MoveChecker::onPath(const Bytes& p, const Send& send)
{
    // [2][0][0][u32 scene][u8 show][u8 n][n x (u16, u16)]
    if (p.size() < 9 || p.size() != 9 + 4 * std::size_t(p[8]))
    {
        if (m_problem)
            m_problem("path request of " + std::to_string(p.size()) + " bytes");
        return stand(send);
    }
    const std::uint32_t scene = at<std::uint32_t>(p, 3);
    const std::size_t n = p[8];
    std::int32_t map = 0;
    std::uint32_t heldScene = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        map = m_map;
        heldScene = m_scene;
    }
    bool ok = !m_refusePaths && scene == heldScene && n >= 2;
    const SceneGird* grid = gridOf(map);
    float firstX = 0.0f, firstY = 0.0f, lastX = 0.0f, lastY = 0.0f;
    for (std::size_t i = 0; ok && i < n; ++i)
    {
        const float x = at<std::uint16_t>(p, 9 + 4 * i) / 100.0f;
        const float y = at<std::uint16_t>(p, 11 + 4 * i) / 100.0f;
        if (i == 0)
            firstX = x, firstY = y;
        lastX = x;
        lastY = y;
        if (grid && grid->isBlocked(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)))
            ok = false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (ok && (std::abs(static_cast<int>(firstX) - static_cast<int>(m_x)) > 2 ||
                   std::abs(static_cast<int>(firstY) - static_cast<int>(m_y)) > 2))
            ok = false;
        if (ok)
        {
            m_x = lastX;
            m_y = lastY;
            return;
        }
    }
    stand(send);
}

void MoveChecker::onRequest(const Bytes& p, const Send& send)
{
    if (p.size() < 3)
    {
        if (m_problem)
            m_problem("movement request without a code");
        return;
    }
    const auto wrongSize = [&](std::size_t size) {
        if (p.size() == size)
            return false;
        if (m_problem)
            m_problem("movement request " + std::to_string(p[2]) + " of " + std::to_string(p.size()) + " bytes");
        return true;
    };
    switch (p[2])
    {
    case 0: onPath(p, send); break;
    case 9:
    case 28: wrongSize(4); break;
    case 12:
        if (!wrongSize(12))
            reset(at<std::uint16_t>(p, 8) / 100.0f, at<std::uint16_t>(p, 10) / 100.0f);
        break;
    case 16:
        if (!wrongSize(7))
        {
            const std::int64_t told = at<std::uint32_t>(p, 3);
            const std::int64_t now = nowMs();
            if (std::llabs(told - now) > 1000 && m_problem)
                m_problem("time answer " + std::to_string(told) + " against " + std::to_string(now));
        }
        break;
    case 26:
    {
        if (wrongSize(7))
            break;
        // The nearest free cell to the held one.
        std::int32_t cx = static_cast<std::int32_t>(heldX());
        std::int32_t cy = static_cast<std::int32_t>(heldY());
        std::int32_t fx = cx, fy = cy;
        std::int32_t map = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            map = m_map;
        }
        if (const SceneGird* grid = gridOf(map))
            for (std::int32_t r = 0; r < 64; ++r)
            {
                bool found = false;
                for (std::int32_t dy = -r; dy <= r && !found; ++dy)
                    for (std::int32_t dx = -r; dx <= r && !found; ++dx)
                        if ((std::abs(dx) == r || std::abs(dy) == r) && !grid->isBlocked(cx + dx, cy + dy))
                            fx = cx + dx, fy = cy + dy, found = true;
                if (found)
                    break;
            }
        reset(fx + 0.5f, fy + 0.5f);
        Bytes m{2, 1};
        append(m, WorldScenario::MainPlayerHandle);
        m.push_back(27);
        append(m, at<std::uint32_t>(p, 3));
        append(m, fx);
        append(m, fy);
        send(m);
        break;
    }
    default:
        if (m_problem)
            m_problem("movement request of unknown code " + std::to_string(p[2]));
    }
}
} // namespace Standin
