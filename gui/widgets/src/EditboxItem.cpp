#include "gui/widgets/EditboxItem.h"

#include <CEGUI/Size.h>

namespace CEGUI {
Sizef EditboxItem::getSize() const { return Sizef(getWidth(), getHeight()); }
}  // namespace CEGUI
