#pragma once
#include "client/tables/ICameraPosInfoCfg.h"

#include <map>

// Header-name table by camera scheme; a repeated scheme keeps the first row.
class CameraPosInfoCfg : public ICameraPosInfoCfg
{
public:
    const LandCameraRecord* findScheme(std::int32_t schemeId) override;
    bool load() override;
    bool loadFrom(const char* path);

private:
    std::map<std::int32_t, LandCameraRecord> m_schemes;
};
