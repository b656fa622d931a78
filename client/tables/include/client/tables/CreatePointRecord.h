#pragma once
#include <cstdint>
#include <vector>

// One creation point of a map's CreateBiology.csv.
struct CreatePointRecord
{
    std::int32_t pointId = 0;
    std::int32_t groupId = 0;
    std::int32_t probability = 0;
    std::int32_t templateId = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t radius = 0;
    std::int32_t facing1 = 0;
    std::int32_t facing2 = 0;
    std::int32_t facing3 = 0;
    std::int32_t createEventId = 0;
    std::int32_t deleteEventId = 0;
    std::int32_t startRefreshEventId = 0;
    std::int32_t stopRefreshEventId = 0;
    std::int32_t moveMode = 0;
    std::int32_t rangeRadius = 0;
    std::int32_t pathId = 0;
    std::int32_t stayTime1 = 0;
    std::int32_t stayTime2 = 0;
    std::int32_t mapId = 0;
};

struct CreateEventGroup
{
    std::int32_t eventId = 0;
    std::vector<std::int32_t> pointIds;
    std::int32_t templateId = 0; // of the last row naming the event
    std::int32_t groupId = 0;    // of the first row naming the event
    std::int32_t mapId = 0;
    std::int32_t reserved = 0;
};

struct DeleteEventGroup
{
    std::int32_t eventId = 0;
    std::vector<std::int32_t> pointIds;
    std::int32_t mapId = 0;
};

struct StartRefreshEventGroup
{
    std::vector<std::int32_t> pointIds;
    std::int32_t groupId = 0;
    std::int32_t templateId = 0;
    std::int32_t eventId = 0;
    std::int32_t mapId = 0;
};

struct StopRefreshEventGroup
{
    std::vector<std::int32_t> pointIds;
    std::int32_t eventId = 0;
    std::int32_t mapId = 0;
};

struct CreateGroupMember
{
    std::int32_t pointId = 0;
    std::int32_t probability = 0;
};

// The points of one creation group of a map.
struct CreateGroup
{
    std::int32_t mapId = 0;
    std::int32_t groupId = 0;
    std::vector<CreateGroupMember> members;
};
