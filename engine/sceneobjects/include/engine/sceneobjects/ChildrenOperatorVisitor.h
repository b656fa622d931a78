#pragma once
#include "engine/sceneobjects/EObject.h"

#include <cstdint>

namespace Ogre
{
// Runs one loading or release step on every object of a tree.
class ChildrenOperatorVisitor : public EObject::Visitor
{
public:
    enum Kind : std::uint32_t
    {
        REGISTER = 0,
        PREPARE = 1,
        BACKGROUND_NOW = 2,
        FINISH = 3,
        QUEUE = 4,
        RELEASE_FLAG = 5,
        RELEASE = 6,
    };

    ChildrenOperatorVisitor(bool skipExcluded, Kind kind, std::uint16_t priority = 60)
        : mSkipExcluded(skipExcluded), mKind(kind), mPriority(priority)
    {
    }

    bool visit(EObject* object, int depth) override;

    // An excluded object loses its instance, and so do its direct children.
    static void unloadExcluded(EObject* object);

private:
    bool mSkipExcluded;
    Kind mKind;
    std::uint16_t mPriority;
};
} // namespace Ogre
