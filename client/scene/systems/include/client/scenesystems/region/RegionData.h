#pragma once
#include "client/scene/IRegionData.h"

// The record of one region: a plain holder of values, checked by nobody.
class RegionData : public IRegionData
{
public:
    std::int32_t getId() override { return m_id; }
    void setId(std::int32_t id) override { m_id = id; }
    Tessel::String getName() override { return m_name; }
    void setName(Tessel::String name) override { m_name = name; }
    std::int32_t getAreaType() override { return m_areaType; }
    void setAreaType(std::int32_t areaType) override { m_areaType = areaType; }
    std::int32_t getLevel() override { return m_level; }
    void setLevel(std::int32_t level) override { m_level = level; }
    std::int32_t getParentId() override { return m_parentId; }
    void setParentId(std::int32_t parentId) override { m_parentId = parentId; }
    void setColumn6Flag(bool flag) override { m_column6Flag = flag; }
    bool getColumn6Flag() override { return m_column6Flag; }
    void setColumn5Flag(bool flag) override { m_column5Flag = flag; }
    bool getColumn5Flag() override { return m_column5Flag; }
    void setColumn8Text(Tessel::String text) override { m_column8Text = text; }
    Tessel::String getColumn8Text() override { return m_column8Text; }
    void setRevivePoint(RegionPoint point) override { m_revivePoint = point; }
    RegionPoint getRevivePoint() override { return m_revivePoint; }
    void setClosePoint(RegionPoint point) override { m_closePoint = point; }
    RegionPoint getClosePoint() override { return m_closePoint; }
    bool getShowTitle() override { return m_showTitle; }
    void setShowTitle(bool show) override { m_showTitle = show; }

    virtual ~RegionData() = default;

private:
    std::int32_t m_id = -1;
    Tessel::String m_name;
    std::int32_t m_areaType = 0;
    std::int32_t m_level = 2;
    std::int32_t m_parentId = 0;
    bool m_column6Flag = true;
    bool m_column5Flag = false;
    bool m_showTitle = false;
    Tessel::String m_column8Text;
    RegionPoint m_revivePoint;
    RegionPoint m_closePoint;
};
