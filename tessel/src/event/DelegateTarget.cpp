#include "tessel/event/DelegateTarget.h"

namespace Tessel
{
const ObjectHandle* DelegateTarget::unbound()
{
    static ObjectHandle* const record = []
    {
        ObjectHandle* made = new ObjectHandle; // lives as long as the process
        made->setObject(made);
        return made;
    }();
    return record;
}
} // namespace Tessel
