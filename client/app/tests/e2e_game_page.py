#!/usr/bin/env python3
"""The game page on the screen: on its own Xvfb, the launcher starts the client against the
stand-in's log-in road (an account with characters) and its world scenario; Enter on the
character page sends the character into the world. The map's grid and planners load, and the
screen shows the main player's name over its head, map 1001's ground colour, the main player's
model on its cell in its armour's colour with the view's middle two cells north-west of it (the
world offset of the scene camera), and the landmark where the map's scene puts it. A left click on the ground 6 cells east sends a path from the main player's
cell to the clicked one, and the main player's model walks there; a monster walks the server's
path to its stand cell. A click on the view's middle then plans to the camera's focus, and a
click behind a wall a path on walkable cells only; the stand-in checks each path against the
map's grid and answers a refused one with a stand. A timed map change later shows map 1002's
ground colour."""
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
WORLD = """main 1001 20.5 20.5 1 0.011 4.0 10 100 0
grid 1001 {town}
grid 1002 {field}
monster 0x00100202 wolf 1001 20.5 24.5 2001 2001 0 0 0
at {walk_ms} walk 0x00100202 2.0 20.5,24.5 21,25 22,26
at {stand_ms} stand 0x00100202 2 22 26 1
mapchange 1002 2 4 20 4 {change_ms}
"""
START = (20, 20)               # the main player's cell
EAST = (26, 20)                # 6 cells east, through the gap in the town's north-south wall
BEHIND_WALL = (22, 30)         # south of the town's east-west wall: the straight line to it crosses a wall
WOLF_START, WOLF_STAND = (20, 24), (22, 26)
WALK_MS, STAND_MS = 12000, 16000  # the wolf's walk, once the first look at the map is done
CHANGE_MS = 30000              # the timed map change, once the clicks on map 1001 are done
SPEED = 4.0                    # the main player's speed, cells a second
OFFSET = 2.0                   # the scene camera's world offset: it looks at the player's point less (2, 2)
OWN_NAME = (112, 252, 136)     # the main player's name over its head
TOWN_GROUND = (198, 160, 96)   # SampleTownGround.png
FIELD_GROUND = (64, 136, 72)   # SampleFieldGround.png
TREE = (30, 120, 40)           # SampleTree.png's crown
HERO = (154, 164, 180)         # SampleHero's body in its armour (SampleHeroArmour.dds)
BARE_BODY = (47, 111, 214)     # SampleHero's body under the armour
WOLF = (140, 42, 176)          # SampleMonster's body
LANDMARK = (30, 20)            # the tree's cell
# A cell is 64 x 32 pixels on the screen; the tree's crown stands over its cell's point.
LANDMARK_BOX = (-30, -115, 30, -45)
# Where a figure's body stands on the screen about its cell's point.
HERO_BOX = (-14, -64, 14, -30)
WOLF_BOX = (-18, -58, 18, -20)


def cell_point(window, middle, cell):
    """The screen point of a map point, given the map point the view's middle shows: on the
    screen a step east is 32 pixels right and 16 down, a step south 32 left and 16 down."""
    _, wx, wy, ww, wh = window
    dx, dy = cell[0] - middle[0], cell[1] - middle[1]
    return int(wx + ww // 2 + 32 * (dx - dy)), int(wy + wh // 2 + 16 * (dx + dy))


def focus_of(cell):
    """The map point the view's middle shows while the camera follows a player on the cell."""
    return (cell[0] + 0.5 - OFFSET, cell[1] + 0.5 - OFFSET)


def figure_share(path, window, middle, cell, box, colour):
    """The share of a figure's body box over the cell that shows the colour."""
    _, _, rows = read_xwd(path)
    x, y = cell_point(window, middle, (cell[0] + 0.5, cell[1] + 0.5))
    return fraction_of(rows, (x + box[0], y + box[1], x + box[2], y + box[3]), colour)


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


def landmark_share(path, window, middle, mirrored=False):
    """The share of the box over the landmark's cell (or its mirror image about the view's
    middle) that shows the tree's crown."""
    _, _, rows = read_xwd(path)
    _, wx, wy, ww, wh = window
    x, y = cell_point(window, middle, (LANDMARK[0] + 0.5, LANDMARK[1] + 0.5))
    if mirrored:
        x = 2 * (wx + ww // 2) - x
    x0, y0, x1, y1 = LANDMARK_BOX
    return fraction_of(rows, (x + x0, y + y0, x + x1, y + y1), TREE)


def name_pixels(path, window, colour):
    """How many pixels of the window show exactly the colour."""
    _, _, rows = read_xwd(path)
    _, wx, wy, ww, wh = window
    return sum(1 for row in rows[wy:wy + wh] for px in row[wx:wx + ww] if px == colour)


def world_text(a):
    return WORLD.format(town=os.path.join(os.path.abspath(a.data), "World", "SampleTown"),
                        field=os.path.join(os.path.abspath(a.data), "World", "SampleField"),
                        walk_ms=WALK_MS, stand_ms=STAND_MS, change_ms=CHANGE_MS)


def game_page_checks(run):
    folder, record, x, window, screen = run.folder, run.record, run.x, run.window, run.screen
    wid, wx, wy, ww, wh = window
    entered = time.time()  # the scenario's timed lines count from the world's entry
    check(wait_for(folder, "loadScene hpaLoadEnd", 30), "the map's grid and planners load")
    time.sleep(3.0)
    x.move(wx + 2, wy + 2)
    time.sleep(1.0)
    if os.environ.get("KORV_E2E_GRAB"):
        shutil.copy(screen, os.environ["KORV_E2E_GRAB"])
    middle = focus_of(START)
    named = name_pixels(screen, window, OWN_NAME)
    check(named > 5, "the main player's name stands over its head (%d pixels)" % named)
    share = ground_share(screen, window, TOWN_GROUND)
    check(share > 0.5, "map 1001's ground fills the view around the main player (%.2f)" % share)
    tree, mirror = landmark_share(screen, window, middle), landmark_share(screen, window, middle, True)
    check(tree > 0.3 and mirror == 0.0,
          "the landmark stands 10 cells east of the main player (%.3f, %.3f on the west)" % (tree, mirror))
    # The models load in the background: each shows on its cell once loaded.
    shares = {}

    def standing(name, cell, box, colour, least):
        shares[name] = figure_share(screen, window, middle, cell, box, colour)
        return shares[name] > least
    check(wait_until(lambda: standing("hero", START, HERO_BOX, HERO, 0.3), 10),
          "the main player's model stands on its cell in its armour's colour (%.2f)" % shares["hero"])
    bare = figure_share(screen, window, middle, START, HERO_BOX, BARE_BODY)
    check(bare < 0.02, "the armour covers the main player's body (%.2f of its own colour)" % bare)
    check(wait_until(lambda: standing("wolf", WOLF_START, WOLF_BOX, WOLF, 0.2), 10),
          "the monster's model stands on its cell (%.2f)" % shares["wolf"])

    # A click on the ground 6 cells east: one path from the main player's cell to that one, and
    # the model walks it within a second of its length over the speed. The camera follows the
    # walker, so the ground moves under it on the screen.
    x.click(*cell_point(window, middle, (EAST[0] + 0.5, EAST[1] + 0.5)))
    clicked = time.time()
    check(wait_until(lambda: len(paths(record)) >= 1, 10), "a ground click sends a path request")
    sent = paths(record)
    length = 6.0
    if sent:
        scene, points = sent[0]
        check(scene == 1001 and len(points) >= 2, "the path lies in the main player's scene (%s, %d points)"
              % (scene, len(points)))
        check(points and in_cell(points[0], START), "the path starts in the main player's cell (%s)"
              % (points[:1],))
        check(points and in_cell(points[-1], EAST), "the path ends in the clicked cell (%s)" % (points[-1:],))
        length = sum(((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 / 100.0 for a, b in zip(points, points[1:]))
    check(wait_until(lambda: landmark_share(screen, window, middle) < 0.05, 3),
          "the main player's model leaves its start cell: the view moves on with it")
    middle = focus_of(EAST)
    seen = []

    def arrived():
        hero = figure_share(screen, window, middle, EAST, HERO_BOX, HERO)
        tree = landmark_share(screen, window, middle)
        seen.append((hero, tree))
        return hero > 0.3 and tree > 0.3
    limit = length / SPEED + 1.0
    check(wait_until(arrived, max(0.5, limit - (time.time() - clicked))),
          "the main player's model stands on the clicked cell within %.1f s (%s)"
          % (limit, ["%.2f/%.2f" % s for s in seen[-3:]]))

    # The monster walks the server's path and stands on its last cell.
    middle = focus_of(EAST)
    time.sleep(max(0.0, (STAND_MS + 1500) / 1000.0 - (time.time() - entered)))
    wolf = figure_share(screen, window, middle, WOLF_STAND, WOLF_BOX, WOLF)
    gone = figure_share(screen, window, middle, WOLF_START, WOLF_BOX, WOLF)
    check(wolf > 0.2 and gone < 0.05, "the monster walked to its stand cell (%.2f there, %.2f at its start)"
          % (wolf, gone))

    # The view's middle shows the camera's focus: a click there plans to it.
    x.click(wx + ww // 2, wy + wh // 2)
    check(wait_until(lambda: len(paths(record)) >= 2, 10), "a click on the view's middle sends a path request")
    sent = paths(record)
    here = (int(middle[0]), int(middle[1]))
    if len(sent) >= 2 and sent[1][1]:
        end = sent[1][1][-1]
        check(abs(end[0] / 100.0 - middle[0]) < 1.5 and abs(end[1] / 100.0 - middle[1]) < 1.5,
              "the view's middle is the camera's focus, %s (the path ends at %s)" % (middle, end))
        here = (end[0] // 100, end[1] // 100)
    time.sleep(2.0)
    # A click behind the wall: the path goes round it, every point on a walkable cell.
    x.click(*cell_point(window, focus_of(here), (BEHIND_WALL[0] + 0.5, BEHIND_WALL[1] + 0.5)))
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
