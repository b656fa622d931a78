#pragma once
#include "client/tables/IMediaGiftCfg.h"

#include <string>

// The media and privilege gifts by position, every row in file order.
class MediaGiftCfg : public IMediaGiftCfg
{
public:
    bool create(std::FILE* report) override;
    const MediaGiftRecord* findMediaGift(std::int32_t giftId) override;
    const std::vector<MediaGiftRecord>& getMediaGiftList() override { return m_media; }
    const PrivilegeGiftRecord* findPrivilegeGift(std::int32_t giftId) override;
    const std::vector<PrivilegeGiftRecord>& getPrivilegeGiftList() override { return m_privilege; }
    bool createFrom(const char* mediaPath, const char* privilegePath, std::FILE* report);

    // "y#m#d;y#m#d": a group of other than three pieces leaves its date at zero.
    static void parseDates(const std::string& cell, GiftDate& start, GiftDate& end);

private:
    std::vector<MediaGiftRecord> m_media;
    std::vector<PrivilegeGiftRecord> m_privilege;
};
