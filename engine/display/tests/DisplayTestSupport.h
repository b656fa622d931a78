#pragma once
// Helpers shared by the display layer's tests.
#include "RootTestSupport.h"

#include "engine/core/log/LogManager.h"

#include <fstream>
#include <memory>
#include <string>

namespace DisplayTest
{
using RenderTest::LogLines;
using RenderTest::ScopedWorkDir;

// An engine log that exists before the engine starts, so its lines can be watched.
class EngineLog
{
public:
    EngineLog()
    {
        m_logs.reset(new Ogre::Ext::LogManager);
        m_logs->createLog("display-test.log");
        m_lines.reset(new LogLines);
    }
    ~EngineLog()
    {
        m_lines.reset();
        m_logs.reset();
    }
    int count(const std::string& part) { return m_lines->count(part); }

private:
    std::unique_ptr<Ogre::Ext::LogManager> m_logs;
    std::unique_ptr<LogLines> m_lines;
};

inline void writeFile(const std::string& name, const std::string& text)
{
    std::ofstream(name, std::ios::binary) << text;
}

inline std::string readFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace DisplayTest
