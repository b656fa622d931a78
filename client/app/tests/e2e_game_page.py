#!/usr/bin/env python3
"""The game page on the screen: on its own Xvfb, the launcher starts the client against the
stand-in's log-in road (an account with characters) and its world scenario; Enter on the
character page sends the character into the world. The map's grid and planners load, and the
screen shows the main player's name over its head, map 1001's ground colour around the main player's cell and the landmark where the
map's scene puts it. A left click on the ground 6 cells east sends a path from the main
player's cell to the clicked one, and a click behind a wall a path on walkable cells only; the
stand-in checks each path against the map's grid and answers a refused one with a stand. A
timed map change later shows map 1002's ground colour."""
import os
import struct
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_startup import check, wait_for  # noqa: E402
from e2e_login_form import read_xwd  # noqa: E402
from e2e_login_road import fraction_of, received, run_world, wait_until  # noqa: E402

ROAD = """version 1.0.3
line 1 line-1 20 500
account 10001
character 1001 hero
"""
# The grids are the data build's archives, named by absolute path (the scenario lies elsewhere).
WORLD = """main 1001 20.5 20.5 1 1.0 4.0 10 100 0
grid 1001 {town}
grid 1002 {field}
mapchange 1002 2 4 20 4 {change_ms}
"""
START = (20, 20)               # the main player's cell
EAST = (26, 20)                # 6 cells east, through the gap in the town's north-south wall
BEHIND_WALL = (18, 32)         # south of the town's east-west wall: the straight line from the start crosses it
CHANGE_MS = 25000              # the timed map change, once the clicks on map 1001 are done
OWN_NAME = (112, 252, 136)     # the main player's name over its head
TOWN_GROUND = (198, 160, 96)   # SampleTownGround.png
FIELD_GROUND = (64, 136, 72)   # SampleFieldGround.png
TREE = (30, 120, 40)           # SampleTree.png's crown
# A cell is 64 x 32 pixels on the screen: 10 cells east of the main player's cell lie 320
# pixels right of the view's middle and above it (the crown stands over its cell).
LANDMARK_BOX = (240, -280, 400, -20)


def cell_point(window, middle, cell):
    """The screen point of a cell's middle, given the cell the view's middle shows: on the
    screen a step east is 32 pixels right and 16 down, a step south 32 left and 16 down."""
    _, wx, wy, ww, wh = window
    dx, dy = cell[0] - middle[0], cell[1] - middle[1]
    return wx + ww // 2 + 32 * (dx - dy), wy + wh // 2 + 16 * (dx + dy)


def blocked_cells(archive):
    """The set of (x, y) cells the map's archive blocks: a 12-byte header (size, width, height),
    then one little-endian int32 a cell, row by row; a cell is walkable with bit 0 set and none
    of the blocking bits 0x270."""
    with open(archive, "rb") as f:
        data = f.read()
    _, width, height = struct.unpack_from("<3I", data)
    cells = struct.unpack_from("<%di" % (width * height), data, 12)
    return {(i % width, i // width) for i, v in enumerate(cells) if not v & 1 or v & 0x270}


def paths(record, after=0):
    """The main player's path requests (2/0 code 0) the line server received, from the given
    one on: (scene, [(x, y), ...]) with the points as sent (hundredths of a cell)."""
    out = []
    for p in [p for p in received(record, "line0") if p[:3] == b"\x02\x00\x00"][after:]:
        if len(p) < 9 or len(p) != 9 + 4 * p[8]:
            out.append((None, []))
            continue
        scene = struct.unpack_from("<I", p, 3)[0]
        out.append((scene, [struct.unpack_from("<HH", p, 9 + 4 * i) for i in range(p[8])]))
    return out


def in_cell(point, cell):
    return (point[0] // 100, point[1] // 100) == tuple(cell)


def ground_share(path, window, colour):
    """The share of the window's middle third that shows the colour."""
    _, _, rows = read_xwd(path)
    _, wx, wy, ww, wh = window
    rect = (wx + ww // 3, wy + wh // 3, wx + 2 * ww // 3, wy + 2 * wh // 3)
    return fraction_of(rows, rect, colour)


def landmark_share(path, window, mirrored=False):
    """The share of the box around the landmark's computed place (or its mirror image on the
    left of the view) that shows the tree's crown."""
    _, _, rows = read_xwd(path)
    _, wx, wy, ww, wh = window
    cx, cy = wx + ww // 2, wy + wh // 2
    x0, y0, x1, y1 = LANDMARK_BOX
    if mirrored:
        x0, x1 = -x1, -x0
    return fraction_of(rows, (cx + x0, cy + y0, cx + x1, cy + y1), TREE)


def name_pixels(path, window, colour):
    """How many pixels of the window show exactly the colour."""
    _, _, rows = read_xwd(path)
    _, wx, wy, ww, wh = window
    return sum(1 for row in rows[wy:wy + wh] for px in row[wx:wx + ww] if px == colour)


def world_text(a):
    return WORLD.format(town=os.path.join(a.data, "World", "SampleTown"),
                        field=os.path.join(a.data, "World", "SampleField"), change_ms=CHANGE_MS)


def game_page_checks(run):
    folder, record, x, window, screen = run.folder, run.record, run.x, run.window, run.screen
    wid, wx, wy, ww, wh = window
    check(wait_for(folder, "loadScene hpaLoadEnd", 30), "the map's grid and planners load")
    time.sleep(3.0)
    x.move(wx + 2, wy + 2)
    time.sleep(1.0)
    if os.environ.get("KORV_E2E_GRAB"):
        shutil.copy(screen, os.environ["KORV_E2E_GRAB"])
    named = name_pixels(screen, window, OWN_NAME)
    check(named > 5, "the main player's name stands over its head (%d pixels)" % named)
    share = ground_share(screen, window, TOWN_GROUND)
    check(share > 0.5, "map 1001's ground fills the view around the main player (%.2f)" % share)
    tree, mirror = landmark_share(screen, window), landmark_share(screen, window, True)
    check(tree > 0.03 and mirror == 0.0,
          "the landmark stands 10 cells east of the main player (%.3f, %.3f on the west)" % (tree, mirror))
    # The cell the view's middle shows: where a click there sends the main player.
    x.click(wx + ww // 2, wy + wh // 2)
    check(wait_until(lambda: len(paths(record)) >= 1, 10), "a click on the view's middle sends a path request")
    sent = paths(record)
    middle = (sent[0][1][-1][0] / 100.0, sent[0][1][-1][1] / 100.0) if sent and sent[0][1] else (20.5, 20.5)
    middle = (int(middle[0]) + 0.5, int(middle[1]) + 0.5)
    # A click on the ground 6 cells east: one path from the main player's cell to that one.
    time.sleep(1.0)
    x.click(*cell_point(window, middle, (EAST[0] + 0.5, EAST[1] + 0.5)))
    check(wait_until(lambda: len(paths(record)) >= 2, 10), "a ground click sends a path request")
    sent = paths(record)
    if len(sent) >= 2:
        scene, points = sent[1]
        check(scene == 1001 and len(points) >= 2, "the path lies in the main player's scene (%s, %d points)"
              % (scene, len(points)))
        check(points and in_cell(points[0], START), "the path starts in the main player's cell (%s)"
              % (points[:1],))
        check(points and in_cell(points[-1], EAST), "the path ends in the clicked cell (%s)" % (points[-1:],))
    # A click behind the wall: the path goes round it, every point on a walkable cell.
    time.sleep(3.0)
    x.click(*cell_point(window, middle, (BEHIND_WALL[0] + 0.5, BEHIND_WALL[1] + 0.5)))
    check(wait_until(lambda: len(paths(record)) >= 3, 10), "a click behind a wall sends a path request")
    blocked = blocked_cells(os.path.join(run.args.data, "World", "SampleTown"))
    later = paths(record, 2)
    for scene, points in later:
        on_wall = [p for p in points if (p[0] // 100, p[1] // 100) in blocked]
        check(scene == 1001 and len(points) >= 2 and not on_wall,
              "the path round the wall keeps to walkable cells (%d points, %s on blocked cells)"
              % (len(points), on_wall))
    check(bool(later) and bool(later[-1][1]) and in_cell(later[-1][1][-1], BEHIND_WALL),
          "the last path ends behind the wall (%s)" % (later[-1:],))
    check(wait_until(lambda: ground_share(screen, window, FIELD_GROUND) > 0.5, 40),
          "the timed map change shows map 1002's ground")


def main():
    return run_world(ROAD, world_text, "korv-e2e-game-page-", game_page_checks)


if __name__ == "__main__":
    sys.exit(main())
