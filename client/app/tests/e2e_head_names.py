#!/usr/bin/env python3
"""The names over the heads: on its own Xvfb, the launcher starts the client against the
stand-in's log-in road and a world of the main player, another player and an NPC on map 1001;
Enter on the character page sends the character in. The screen shows the main player's name
green, the NPC's yellow over the subtitle its creature row gives and the other player's cyan;
when the other player leaves, its name goes and the others stay."""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_startup import check, wait_for  # noqa: E402
from e2e_login_road import run_world, wait_until  # noqa: E402
from e2e_game_page import OWN_NAME, ROAD, name_pixels as pixels  # noqa: E402
from e2e_login_form import read_xwd  # noqa: E402

WORLD = """main 1001 20.5 20.5 1 1.0 4.0 10 100 0
grid 1001 {town}
player 0x00100101 archer 1001 23.5 18.5 2 5
npc 0x00100201 elder 1001 17.5 21.5 1001 2003 0 90 0
at {leave_ms} 0/10 0x00100101
"""
LEAVE_MS = 12000               # the other player leaves, once the names have been seen
NPC_NAME = (247, 251, 0)       # style 13 (0.97, 0.988, 0) as the renderer writes it
SUBTITLE = (0, 246, 255)       # style 16: the title of the NPC's creature row (2003: name colour 0, "精英")
OTHER_NAME = (0, 255, 252)     # style 7


def colour_box(path, window, colour):
    """The box (x0, y0, x1, y1) of the window's pixels that show exactly the colour; None
    without any."""
    _, _, rows = read_xwd(path)
    _, wx, wy, ww, wh = window
    points = [(x, y) for y in range(wy, wy + wh) for x in range(wx, wx + ww) if rows[y][x] == colour]
    if not points:
        return None
    return (min(p[0] for p in points), min(p[1] for p in points),
            max(p[0] for p in points), max(p[1] for p in points))


def world_text(a):
    return WORLD.format(town=os.path.join(a.data, "World", "SampleTown"), leave_ms=LEAVE_MS)


def name_checks(run):
    folder, x, window, screen = run.folder, run.x, run.window, run.screen
    _, wx, wy, _, _ = window
    check(wait_for(folder, "loadScene hpaLoadEnd", 30), "the map loads")
    time.sleep(3.0)
    x.move(wx + 2, wy + 2)
    time.sleep(1.0)
    if os.environ.get("KORV_E2E_GRAB"):
        shutil.copy(screen, os.environ["KORV_E2E_GRAB"])
    for colour, whose in ((OWN_NAME, "the main player's"), (NPC_NAME, "the NPC's"), (OTHER_NAME, "the other player's")):
        count = pixels(screen, window, colour)
        check(count > 5, "%s name stands over its head in %s (%d pixels)" % (whose, colour, count))
    # The subtitle is the NPC's second line: under its name, centred with it.
    name, subtitle = colour_box(screen, window, NPC_NAME), colour_box(screen, window, SUBTITLE)
    count = pixels(screen, window, SUBTITLE)
    check(count > 5 and name is not None and subtitle is not None
          and subtitle[1] > name[3] and 8 <= subtitle[1] - name[1] <= 25
          and abs((subtitle[0] + subtitle[2]) - (name[0] + name[2])) <= 20,
          "the NPC's subtitle stands under its name in %s (%d pixels, name %s, subtitle %s)"
          % (SUBTITLE, count, name, subtitle))
    check(wait_until(lambda: pixels(screen, window, OTHER_NAME) == 0, 30),
          "the other player's name goes when it leaves")
    check(pixels(screen, window, OWN_NAME) > 5 and pixels(screen, window, NPC_NAME) > 5,
          "the main player's and the NPC's names stay")


def main():
    return run_world(ROAD, world_text, "korv-e2e-head-names-", name_checks)


if __name__ == "__main__":
    sys.exit(main())
