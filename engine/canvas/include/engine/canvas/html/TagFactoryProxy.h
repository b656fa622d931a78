#pragma once

namespace Ogre
{
class TagBase;

// Makes the tag of one element name.
class TagFactoryProxy
{
public:
    // Factories are deleted through this interface.
    virtual ~TagFactoryProxy() = default;
    virtual TagBase* createTag() = 0;
};
} // namespace Ogre
