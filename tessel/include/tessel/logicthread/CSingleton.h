#pragma once

namespace Tessel
{
// Singleton holder: the one T is made on first use of instance() and
// destroyed at process exit. Tag tells apart holders of one T.
template <class T, int Tag = 1> class CSingleton
{
public:
    static T& instance()
    {
        static T s_instance;
        return s_instance;
    }

protected:
    CSingleton() = default;
    ~CSingleton() = default;
};
} // namespace Tessel
