#pragma once
#include "tessel/handle/ObjectHandle.h"

namespace Tessel
{
// What a server needs to know of a delegate's target without calling it: whether
// it still lives, and whether two delegates are bound to the same target (the
// same handle record; two targets built one after another at one address share
// an address but never a record).
class DelegateTarget
{
public:
    // False only once the bound target is known to be gone.
    bool isTargetAlive() const { return m_record->object() != nullptr; }
    bool hasSameTarget(const DelegateTarget& other) const { return m_record == other.m_record; }
    // The handle record isTargetAlive reads (never null).
    const ObjectHandle* targetRecord() const { return m_record; }

protected:
    void bindTarget(const ObjectHandle* record) { m_record = record ? record : unbound(); }

private:
    // The record of a delegate that names no target of its own: never gone.
    static const ObjectHandle* unbound();

    const ObjectHandle* m_record = unbound();
};
} // namespace Tessel
