#pragma once
#include "engine/scene2d/debugger/IScene2DDebugger.h"

#include <OgrePrerequisites.h>

#include <map>
#include <vector>

namespace Ogre
{
class StaticBlock;

class Scene2DDebugger : public IScene2DDebugger
{
public:
    enum GridType
    {
        GT_TILE_BORDERS = 0,
        GT_USER_DEFINED_BORDERS = 1,
    };

    explicit Scene2DDebugger(IScene2D* scene) : mScene(scene) {}
    ~Scene2DDebugger() override;
    Scene2DDebugger(const Scene2DDebugger&) = delete;
    Scene2DDebugger& operator=(const Scene2DDebugger&) = delete;

    IScene2D* getScene() const override { return mScene; }
    void setShowLogicalGrids(bool show) override;
    bool isShowLogicalGrids() const override { return mShowLogicalGrids; }
    void setShowTileBorders(bool show) override;
    bool isShowTileBorders() const override { return mShowTileBorders; }
    // A user grid of a size that is not positive is refused with a log line.
    void setShowUserBorders(bool show) override;
    bool isShowUserBorders() const override { return mShowUserBorders; }
    void setUserBorderSize(float width, float height) override { mUserBorderSize = Vector2(width, height); }
    Vector2 getUserBorderSize() const override { return mUserBorderSize; }
    void setFlag1(bool flag) override { mFlag1 = flag; }
    bool getFlag1() const override { return mFlag1; }
    void setFlag2(bool flag) override { mFlag2 = flag; }
    bool getFlag2() const override { return mFlag2; }
    void setShowExtentBlock(bool show) override;
    bool isShowExtentBlock() const override { return mShowExtentBlock; }
    void updateExtentBlockView(std::int32_t column, std::int32_t columns, std::int32_t row,
                               std::int32_t rows) override;
    void setShowStaticBlock(bool show) override;
    bool isShowStaticBlock() const override { return mShowStaticBlock; }
    void updateStaticBlockView(std::int32_t column, std::int32_t columns, std::int32_t row,
                               std::int32_t rows) override;

    ManualObject* getBorderGrid(GridType type) const;
    const std::vector<ManualObject*>& getLogicalGrids() const { return mLogicalGrids; }

private:
    bool buildLogicalGrid();
    bool buildBorderGrid(GridType type, float cellWidth, float cellHeight);
    void destroyBorderGrid(GridType type);
    void showBlock(StaticBlock* block, bool& shown, bool show);

    IScene2D* mScene;
    bool mShowLogicalGrids = false;
    bool mShowTileBorders = false;
    bool mShowUserBorders = false;
    bool mFlag1 = false;
    bool mFlag2 = false;
    bool mShowExtentBlock = false;
    bool mShowStaticBlock = false;
    Vector2 mUserBorderSize = Vector2::ZERO;
    std::map<GridType, ManualObject*> mBorderGrids;
    std::vector<ManualObject*> mLogicalGrids;
};
} // namespace Ogre
