#include "standin/Script.h"

#include "standin/StandinServer.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

namespace Standin
{
bool Script::parseHex(const std::string& text, Bytes& out)
{
    out.clear();
    int high = -1;
    for (char ch : text)
    {
        if (std::isspace(static_cast<unsigned char>(ch)))
            continue;
        int v;
        if (ch >= '0' && ch <= '9')
            v = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            v = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            v = ch - 'A' + 10;
        else
            return false;
        if (high < 0)
            high = v;
        else
        {
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return high < 0;
}

std::string Script::toHex(const Bytes& bytes)
{
    std::string s;
    char buf[4];
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", bytes[i]);
        s += buf;
    }
    return s;
}

bool Script::parse(const std::string& text, int* errorLine)
{
    m_steps.clear();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line))
    {
        ++lineNo;
        std::istringstream words(line);
        Step step;
        if (!(words >> step.command) || step.command[0] == '#')
            continue;
        std::string rest;
        std::getline(words, rest);
        bool ok = true;
        if (step.command == "send" || step.command == "raw")
            ok = parseHex(rest, step.bytes) && !step.bytes.empty();
        else if (step.command == "sleep" || step.command == "expect")
        {
            char* end = nullptr;
            step.number = std::strtol(rest.c_str(), &end, 10);
            ok = end != rest.c_str() && step.number >= 0;
        }
        else
            ok = step.command == "close" || step.command == "reset";
        if (!ok)
        {
            if (errorLine)
                *errorLine = lineNo;
            m_steps.clear();
            return false;
        }
        m_steps.push_back(std::move(step));
    }
    return true;
}

bool Script::run(StandinServer& server) const
{
    for (const Step& s : m_steps)
    {
        bool ok = true;
        if (s.command == "send")
            ok = server.sendMessage(s.bytes);
        else if (s.command == "raw")
            ok = server.sendRaw(s.bytes);
        else if (s.command == "sleep")
            std::this_thread::sleep_for(std::chrono::milliseconds(s.number));
        else if (s.command == "expect")
            ok = server.waitForMessages(static_cast<std::size_t>(s.number), 10000);
        else if (s.command == "close")
            server.closeClient();
        else if (s.command == "reset")
            server.resetClient();
        if (!ok)
            return false;
    }
    return true;
}
} // namespace Standin
