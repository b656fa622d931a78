#pragma once

// The client's own window and window-renderer types, registered with the GUI at its
// start and removed at its end. Comes with the client UI framework; until then none.
class IClientWidgets
{
public:
    virtual void registerClientWidgets() = 0;
    virtual void unregisterClientWidgets() = 0;

protected:
    ~IClientWidgets() = default;
};
