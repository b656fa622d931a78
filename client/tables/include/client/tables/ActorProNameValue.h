#pragma once
#include <cstdint>
#include <map>
#include <string>

// The program's own names of the entity property keys, one table per process;
// filled from a fixed list when the property table loads.
class ActorProNameValue
{
public:
    static ActorProNameValue& instance();

    // Adds the pair when the name is new; a known name is logged and kept.
    void addValueName(const char* name, std::int32_t key);
    // Exact lookup (letter case kept); false when the name is not registered.
    bool findValue(const std::string& name, std::int32_t& key) const;
    // Registers the 202 fixed pairs in their registration order.
    void registerPropertyNames();

    std::size_t size() const { return m_keys.size(); }

private:
    std::map<std::string, std::int32_t> m_keys;
};
