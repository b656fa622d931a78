#pragma once

class IClientSocketFactory;

// Holds the link factory; releasing it releases the links' proxy window.
class CClientSocketHelper
{
public:
    virtual ~CClientSocketHelper();

    IClientSocketFactory* getFactory() const { return m_factory; }
    void setFactory(IClientSocketFactory* factory) { m_factory = factory; }

private:
    IClientSocketFactory* m_factory = nullptr;
};
