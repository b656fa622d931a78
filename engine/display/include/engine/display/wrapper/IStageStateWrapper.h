#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/display/modelview/ModelViewRecords.h"

#include <OgreVector.h>

#include <vector>

namespace Ogre
{
class IModelViewWrapper;
class Viewport;

// Where a skill stage starts from and what it aims at.
struct NecessaryParameter
{
    struct Source
    {
        IModelViewWrapper* wrapper = nullptr;
        TOgreName first;
        TOgreName second;
        Vector3 offset = Vector3::ZERO;
    };
    std::vector<Source> sources;
    // Position, facing direction, scale.
    std::vector<PositionInfo> targets;
    Viewport* viewport = nullptr;
};

// Takes a stage's parameters.
class INecessaryParamterOperator
{
public:
    virtual ~INecessaryParamterOperator() = default;
    virtual void setParameter(const NecessaryParameter& parameter) = 0;
};

// One stage of a playing combined-effect group; the combined-effect wrappers build it.
class IStageStateWrapper
{
public:
    virtual ~IStageStateWrapper() = default;
    virtual void start() = 0;
    // Null when the stage takes no parameters.
    virtual INecessaryParamterOperator* getParameterOperator() = 0;
};
} // namespace Ogre
