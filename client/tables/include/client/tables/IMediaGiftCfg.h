#pragma once
#include "client/tables/TableIntPair.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <cstdio>
#include <vector>

struct GiftDate
{
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

struct GiftTriple
{
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t third = 0;
};

struct MediaGiftRecord
{
    std::int32_t giftId = 0;
    Tessel::String name;
    std::int32_t minLevel = 0;
    GiftDate startDate;
    GiftDate endDate;
    Tessel::String text;
    std::vector<TableIntPair> awards; // (item id, count)
};

struct PrivilegeGiftRecord
{
    std::int32_t giftId = 0;
    Tessel::String name;
    GiftDate startDate;
    GiftDate endDate;
    Tessel::String text;
    Tessel::String secondText;
    std::vector<GiftTriple> awards;
};

class IMediaGiftCfg
{
public:
    // Reads the media gifts, then the privilege gifts.
    virtual bool create(std::FILE* report) = 0;
    virtual const MediaGiftRecord* findMediaGift(std::int32_t giftId) = 0;
    virtual const std::vector<MediaGiftRecord>& getMediaGiftList() = 0;
    virtual const PrivilegeGiftRecord* findPrivilegeGift(std::int32_t giftId) = 0;
    virtual const std::vector<PrivilegeGiftRecord>& getPrivilegeGiftList() = 0;

protected:
    ~IMediaGiftCfg() = default;
};
