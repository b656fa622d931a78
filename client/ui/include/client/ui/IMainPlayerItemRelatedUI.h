#pragma once
#include <cstdint>

// The item windows of the main player.
class IMainPlayerItemRelatedUI
{
public:
    // Redraws the bag page when it is the bag's current page.
    virtual void refreshBagPage(std::int32_t page) = 0;
    // Redraws the eight equipment slots.
    virtual void refreshEquipPage() = 0;
    // Shows or hides the bag window ("Bag").
    virtual void showBag(bool show, std::int32_t flag) = 0;
    // Not built yet: false until the item panel lands. The auto-recover setting
    // and its check box.
    virtual bool setAutoRecover(bool on, std::int32_t value)
    {
        (void)on;
        (void)value;
        return false;
    }

protected:
    ~IMainPlayerItemRelatedUI() = default;
};
