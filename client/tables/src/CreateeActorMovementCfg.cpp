#include "client/tables/CreateeActorMovementCfg.h"

#include "client/tables/TableReader.h"
#include "client/tables/UiOperationCells.h"
#include "tessel/log/LogMacros.h"

#include <cstring>

namespace
{
enum Field { OrderId, Param, Ops, ResponseCount, MoveWindow, HideWatching, ShowPlaying, HideDone, KeyFrame };
const char* const kNames[] = {"顺序ID", "激活操作的参数", "激活需要的操作", "响应事件次数", "移动UI名称",
                              "监控事件的时候隐藏", "播放动画的时候显示", "播放完是否隐藏"};

void badKeyFrame(const std::string& cell)
{
    TESSEL_LOG(Tessel::GlobalLogSource::instance(), Tessel::LOG_D, "CreateeActorMovementCfg::LoadCfg 【%s】",
               cell.c_str());
}
} // namespace

bool CreateeActorMovementCfg::LoadCfg()
{
    return loadFrom("GameConfig/csv/Land/CreateActorMovement.csv");
}

bool CreateeActorMovementCfg::parseKeyFrame(const std::string& cell, MovementKeyFrame& out)
{
    std::vector<Tessel::String> pieces = splitCell(cell, ";");
    if (pieces.size() != 4)
    {
        badKeyFrame(cell);
        return false;
    }
    std::vector<Tessel::String> second = splitCell(pieces[1].str(), "#");
    std::vector<Tessel::String> third = splitCell(pieces[2].str(), "#");
    if (second.size() != 2 || third.size() != 2)
    {
        badKeyFrame(cell);
        return false;
    }
    out.keyTime = pieceInt(pieces[0]);
    out.channel1 = pieceFloat(second[0]);
    out.channel2 = pieceInt(second[1]);
    out.channel3 = pieceFloat(third[0]);
    out.channel4 = pieceInt(third[1]);
    out.channel5 = static_cast<float>(pieceInt(pieces[3]));
    return true;
}

bool CreateeActorMovementCfg::loadFrom(const char* path)
{
    TableReader t;
    // The text names another reader; stored logs match it as it stands.
    if (!TABLE_OPEN_OR_LOG(t, path, "OnlineAwardCfg::init %s open failed"))
        return false;
    m_movements.clear();
    std::vector<int> fields = t.matchColumns(kNames);
    for (int col = 0; col < static_cast<int>(fields.size()); ++col)
    {
        const char* header = t.columnName(col);
        if (fields[col] < 0 && header && std::strstr(header, "关键帧"))
            fields[col] = KeyFrame;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ActorMovementRecord r;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            switch (fields[col])
            {
            case OrderId: r.orderId = t.getInt(row, col); break;
            case Param:
                r.activateParam = t.getString(row, col);
                r.activateParamPieces = splitCell(t.getString(row, col), "#");
                break;
            case Ops: parseUiOperations(t.getString(row, col), false, r.activateOps); break;
            case ResponseCount: r.responseCount = t.getInt(row, col); break;
            case MoveWindow: r.moveWindow = t.getString(row, col); break;
            case HideWatching: r.hideWhileWatching = t.getInt(row, col) != 0; break;
            case ShowPlaying: r.showWhilePlaying = t.getInt(row, col) != 0; break;
            case HideDone: r.hideWhenDone = t.getInt(row, col) != 0; break;
            case KeyFrame:
            {
                MovementKeyFrame frame;
                if (parseKeyFrame(t.getString(row, col), frame))
                    r.keyFrames.push_back(frame);
                break;
            }
            default: break;
            }
        }
        m_movements.push_back(std::move(r));
    }
    return true;
}
