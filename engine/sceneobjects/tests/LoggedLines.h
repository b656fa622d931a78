#pragma once
// The captured log lines that hold a text.
#include "EngineTestSupport.h"

#include <string>

namespace SceneObjectTest
{
inline std::size_t linesWith(EngineTest::CapturedEngineLog& log, const std::string& text)
{
    std::size_t n = 0;
    for (const EngineTest::LoggedLine& line : log.lines())
        n += line.text.find(text) != std::string::npos;
    return n;
}
} // namespace SceneObjectTest
