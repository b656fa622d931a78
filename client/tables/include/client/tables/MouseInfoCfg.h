#pragma once
#include "client/tables/IMouseInfoCfg.h"

#include <vector>

// Mouse states 0 to 35 by index: the file sets 0 to 27, 28 to 35 are copies.
class MouseInfoCfg : public IMouseInfoCfg
{
public:
    static const int StateCount = 36;

    const MouseStateRecord* getByStateType(std::int32_t stateType) override;
    bool create(const char* path);

private:
    std::vector<MouseStateRecord> m_vItems;
};
