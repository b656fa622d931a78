#include "engine/sceneobjects/EObjectExclusiveCalculator.h"

namespace Ogre
{
bool EObjectExclusiveCalculator::visit(EObject* object, int /*depth*/)
{
    // isToBeLoaded covers both the Enabled bit and the classes switched off.
    if (!object->isToBeLoaded())
        return true;
    const TOgreName key = object->getExclusiveKey();
    const auto priority = static_cast<std::uint32_t>(object->getExclusivePriority());
    if (!object->isExclusiveEnabled())
        return true;
    mCandidates[key][priority].push_back(object);
    return true;
}

void EObjectExclusiveCalculator::calculate(EObject* root)
{
    root->accept(this);
    for (auto& group : mCandidates)
    {
        bool won = false;
        for (auto entry = group.second.rbegin(); entry != group.second.rend(); ++entry)
        {
            if (entry->second.empty())
                continue;
            for (EObject* object : entry->second)
                object->setFlag(EObject::Excluded, won);
            won = true;
        }
    }
}
} // namespace Ogre
