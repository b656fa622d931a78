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
    if (source)
        target->setSource(source->getOutPlug());
    else
        target->setDirty(true);
    return getOutPlug();
}
} // namespace DataBinding
} // namespace Ogre
