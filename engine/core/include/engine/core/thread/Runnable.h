#pragma once

namespace Ogre
{
// What a thread runs.
class Runnable
{
public:
    virtual ~Runnable() = default;
    virtual void run() = 0;
    virtual void operator()() { run(); }
};
} // namespace Ogre
