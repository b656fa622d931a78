#pragma once
#include "client/core/entity/IEntitySystemCreator.h"

class IGlobalProvider;

// Makes the logic-object system of an entity (kind 21).
class LogicObjSystemCreater final : public IEntitySystemCreator
{
public:
    explicit LogicObjSystemCreater(IGlobalProvider& provider) : m_provider(provider) {}
    virtual ~LogicObjSystemCreater() = default;

    void release() override { delete this; }
    IEntitySystem* create() override;
    Tessel::String getName() override { return "LogicObjSystemCreater"; }

private:
    IGlobalProvider& m_provider;
};
