#include "client/tables/CameraPosInfoCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
// Exactly three pieces, else (0, 0, 0).
TableVector3 vectorCell(const std::string& cell)
{
    TableVector3 v;
    std::vector<Tessel::String> p = splitCell(cell, "#");
    if (p.size() == 3)
    {
        v.x = pieceFloat(p[0]);
        v.y = pieceFloat(p[1]);
        v.z = pieceFloat(p[2]);
    }
    return v;
}

const char* const kNames[] = {
    "ID", "角色创建相机位置", "角色创建相机方向", "角色创建视锥", "角色创建近裁剪面", "角色创建远裁剪面",
    "角色创建平行投影视窗宽", "角色创建平行投影视窗高", "角色创建时玩家位置", "角色创建时玩家大小",
    "角色创建时玩家方向", "角色选择时相机位置", "角色选择时相机方向", "角色选择视锥", "角色选择近裁剪面",
    "角色选择远裁剪面", "角色选择平行投影视窗宽", "角色选择平行投影视窗高",
    // The four places: position, scale, direction each.
    "1角色选择时玩家位置", "1角色选择时玩家大小", "1角色选择时玩家方向", "2角色选择时玩家位置",
    "2角色选择时玩家大小", "2角色选择时玩家方向", "3角色选择时玩家位置", "3角色选择时玩家大小",
    "3角色选择时玩家方向", "4角色选择时玩家位置", "4角色选择时玩家大小", "4角色选择时玩家方向"};
const int kFirstPlace = 18;

void readCell(const TableReader& t, int row, int col, int field, LandCameraRecord& r)
{
    if (field >= kFirstPlace)
    {
        ActorPlace& place = r.selectPlaces[(field - kFirstPlace) / 3];
        TableVector3* parts[] = {&place.position, &place.scale, &place.direction};
        *parts[(field - kFirstPlace) % 3] = vectorCell(t.getString(row, col));
        return;
    }
    TableVector3* vectors[kFirstPlace] = {nullptr, &r.createCameraPosition, &r.createCameraDirection, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, &r.createActorPosition, &r.createActorScale,
                                          &r.createActorDirection, &r.selectCameraPosition, &r.selectCameraDirection};
    float* floats[kFirstPlace] = {nullptr, nullptr, nullptr, &r.createFieldOfView, &r.createNearClip,
                                  &r.createFarClip, &r.createOrthoWidth, &r.createOrthoHeight, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, &r.selectFieldOfView, &r.selectNearClip,
                                  &r.selectFarClip, &r.selectOrthoWidth, &r.selectOrthoHeight};
    if (field == 0)
        r.schemeId = t.getInt(row, col);
    else if (vectors[field])
        *vectors[field] = vectorCell(t.getString(row, col));
    else if (floats[field])
        *floats[field] = t.getFloat(row, col);
}
} // namespace

const LandCameraRecord* CameraPosInfoCfg::findScheme(std::int32_t schemeId)
{
    auto it = m_schemes.find(schemeId);
    return it == m_schemes.end() ? nullptr : &it->second;
}

bool CameraPosInfoCfg::load()
{
    return loadFrom("GameConfig/csv/Land/CameraInfoWhenLand.csv");
}

bool CameraPosInfoCfg::loadFrom(const char* path)
{
    TableReader t;
    // The text names another reader; stored logs match it as it stands.
    if (!TABLE_OPEN_OR_LOG(t, path, "OnlineAwardCfg::init %s open failed"))
        return false;
    m_schemes.clear();
    const std::vector<int> fields = t.matchColumns(kNames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        LandCameraRecord r;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
            if (fields[col] >= 0)
                readCell(t, row, col, fields[col], r);
        m_schemes.emplace(r.schemeId, r);
    }
    return true;
}
