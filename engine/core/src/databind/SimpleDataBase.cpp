#include "engine/core/databind/SimpleDataBase.h"

#include "engine/core/databind/SimpleDataComputer.h"
#include "engine/core/node/Plug.h"

namespace Ogre
{
namespace DataBinding
{
void SimpleDataBase::compute(Plug* plug)
{
    if (mComputer)
        mComputer->compute(plug);
}

Plug* SimpleDataBase::bind(SimpleDataBase* source)
{
    Plug* target = getInPlug();
    if (!target)
        return nullptr; // logged by getInPlug
    Plug* sourcePlug = source ? source->getOutPlug() : nullptr;
    if (sourcePlug)
        target->setSource(sourcePlug);
    else
        target->setDirty(true);
    return getOutPlug();
}
} // namespace DataBinding
} // namespace Ogre
