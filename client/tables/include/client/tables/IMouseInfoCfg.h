#pragma once
#include "tessel/string/String.h"

#include <cstdint>

// One of the 36 mouse states; state type -1 marks a record the file did not set.
struct MouseStateRecord
{
    std::int32_t m_nStateType = -1;
    Tessel::String text1;
    Tessel::String text2;
    Tessel::String text3;
    std::int32_t number4 = 0;
    std::int32_t number5 = 0;
};

class IMouseInfoCfg
{
public:
    virtual const MouseStateRecord* getByStateType(std::int32_t stateType) = 0;

protected:
    ~IMouseInfoCfg() = default;
};
