#pragma once
#include <OgreVector.h>

#include <cstdint>

namespace Ogre
{
class IScene2D;

// Debug drawings of a 2D scene on the world ground: cell grid, tile borders, a user grid
// and the two static blocks.
class IScene2DDebugger
{
public:
    virtual ~IScene2DDebugger() = default;
    virtual IScene2D* getScene() const = 0;
    virtual void setShowLogicalGrids(bool show) = 0;
    virtual bool isShowLogicalGrids() const = 0;
    virtual void setShowTileBorders(bool show) = 0;
    virtual bool isShowTileBorders() const = 0;
    virtual void setShowUserBorders(bool show) = 0;
    virtual bool isShowUserBorders() const = 0;
    virtual void setUserBorderSize(float width, float height) = 0;
    virtual Vector2 getUserBorderSize() const = 0;
    virtual void setFlag1(bool flag) = 0;
    virtual bool getFlag1() const = 0;
    virtual void setFlag2(bool flag) = 0;
    virtual bool getFlag2() const = 0;
    virtual void setShowExtentBlock(bool show) = 0;
    virtual bool isShowExtentBlock() const = 0;
    virtual void updateExtentBlockView(std::int32_t column, std::int32_t columns, std::int32_t row,
                                       std::int32_t rows) = 0;
    virtual void setShowStaticBlock(bool show) = 0;
    virtual bool isShowStaticBlock() const = 0;
    virtual void updateStaticBlockView(std::int32_t column, std::int32_t columns, std::int32_t row,
                                       std::int32_t rows) = 0;
};
} // namespace Ogre
