#pragma once
#include "standin/StandinServer.h"
#include "standin/WorldScenario.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class SceneGird;

namespace Standin
{
// The movement requests of the main player (module 2, sub id 0), checked as a
// server would: a path in the player's scene of 2..255 points whose first point
// lies within 2 cells of the position held here and whose points all lie on free
// cells of the map's grid is accepted and its end held; any other is answered
// with a stand (code 2) at the held position. 12 moves the held position, 26 gets
// 27 with a free cell, 16 is checked against this clock (1 s either way).
class MoveChecker
{
public:
    using Problem = std::function<void(const std::string&)>;
    using Send = std::function<void(const Bytes&)>;

    MoveChecker();
    ~MoveChecker();
    MoveChecker(const MoveChecker&) = delete;
    MoveChecker& operator=(const MoveChecker&) = delete;

    // Loads the world's grids (files relative to folder); false when one does not load.
    bool setWorld(const WorldScenario& world, const std::string& folder, const Problem& problem);
    // The main player entered: the held position is its place again.
    void reset(float x, float y);
    // The server moved the main player to another map and scene: its paths are checked there.
    void enterMap(std::int32_t map, std::uint32_t scene, float x, float y);
    // Milliseconds of the stand-in's clock, the server time the main player's record carries.
    std::uint32_t nowMs() const;
    // One request; payload from the module byte.
    void onRequest(const Bytes& payload, const Send& send);

    float heldX() const;
    float heldY() const;

private:
    const SceneGird* gridOf(std::int32_t map) const;
    void stand(const Send& send);
    void onPath(const Bytes& p, const Send& send);

    std::map<std::int32_t, std::unique_ptr<SceneGird>> m_grids;
    std::int32_t m_map = 0;
    // The scene paths must name; the map id until a map change says otherwise.
    std::uint32_t m_scene = 0;
    bool m_refusePaths = false;
    Problem m_problem;
    std::chrono::steady_clock::time_point m_start;
    mutable std::mutex m_mutex;
    float m_x = 0.0f;
    float m_y = 0.0f;
};
} // namespace Standin
