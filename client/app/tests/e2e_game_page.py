#!/usr/bin/env python3
"""The game page on the screen: on its own Xvfb, the launcher starts the client against the
stand-in's log-in road (an account with characters) and its world scenario; Enter on the
character page sends the character into the world. The map's grid and planners load, and the
screen shows map 1001's ground colour around the main player's cell and the landmark where the
map's scene puts it; a timed map change later shows map 1002's ground colour."""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_startup import FAILURES, check, wait_for  # noqa: E402
from e2e_login_form import near, read_xwd, start_xvfb  # noqa: E402
from e2e_login_road import (X, Layout, e2e_args, finish, fraction_of, free_ports,  # noqa: E402
                            new_client_folder, received, wait_until)

ROAD = """version 1.0.3
line 1 line-1 20 500
account 10001
character 1001 hero
"""
WORLD = """main 1001 20.5 20.5 1 1.0 4.0 10 100 0
mapchange 1002 2 4 20 4 12000
"""
TOWN_GROUND = (198, 160, 96)   # SampleTownGround.png
FIELD_GROUND = (64, 136, 72)   # SampleFieldGround.png
TREE = (30, 120, 40)           # SampleTree.png's crown
# A cell is 64 x 32 pixels on the screen: 10 cells east of the main player's cell lie 320
# pixels right of the view's middle and above it (the crown stands over its cell).
LANDMARK_BOX = (240, -280, 400, -20)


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


def main():
    a = e2e_args()
    line = Layout(os.path.join(a.data, "UI", "TmpSelectLine.layout"))
    select = Layout(os.path.join(a.data, "UI", "TmpSelectActor.layout"))
    top, folder, fbdir = new_client_folder(a.data, "korv-e2e-game-page-")
    road, world = os.path.join(top, "road.txt"), os.path.join(top, "world.txt")
    with open(road, "w") as f:
        f.write(ROAD)
    with open(world, "w") as f:
        f.write(WORLD)
    record = os.path.join(top, "record.txt")
    port = free_ports(3)
    xvfb, display = start_xvfb(fbdir)
    server = subprocess.Popen([a.server, "--login-road", road, "--world", world, "--port", str(port),
                               "--record", record], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    runtime = os.path.join(top, "run")
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
    env.pop("SDL_VIDEODRIVER", None)
    launcher = subprocess.Popen([a.launcher, "--dir", folder, "--ip", "127.0.0.1", "--port", str(port),
                                 "--server", "测试一区", "--", a.client], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    screen = os.path.join(fbdir, "Xvfb_screen0")
    try:
        x = X(display)
        check(wait_for(folder, "GUI sheet: Root", 60), "the client's GUI comes up")
        check(wait_until(lambda: any(p[:2] == b"\x01\x02" for p in received(record, "login"))),
              "the log-in server gets the line choice's start")
        window = x.client_window()
        check(window is not None, "the client's window is on the screen")
        if not window:
            return 1
        wid, wx, wy, ww, wh = window
        time.sleep(1.0)
        x.click(*line.centre("TmpSelectLine/OK", ww, wh, (wx, wy)))
        check(wait_for(folder, "选择分线,连接分线服成功 !"), "the character page connects to the line")
        time.sleep(2.0)
        x.click(*select.centre("TmpSelectActor/EnterGame", ww, wh, (wx, wy)))
        check(wait_for(folder, "loadScene hpaLoadEnd", 30), "the map's grid and planners load")
        time.sleep(3.0)
        x.move(wx + 2, wy + 2)
        time.sleep(1.0)
        if os.environ.get("KORV_E2E_GRAB"):
            shutil.copy(screen, os.environ["KORV_E2E_GRAB"])
        share = ground_share(screen, window, TOWN_GROUND)
        check(share > 0.5, "map 1001's ground fills the view around the main player (%.2f)" % share)
        tree, mirror = landmark_share(screen, window), landmark_share(screen, window, True)
        check(tree > 0.03 and mirror == 0.0,
              "the landmark stands 10 cells east of the main player (%.3f, %.3f on the west)" % (tree, mirror))
        check(wait_until(lambda: ground_share(screen, window, FIELD_GROUND) > 0.5, 30),
              "the timed map change shows map 1002's ground")
        check(launcher.poll() is None, "the client keeps running")
    finally:
        finish(launcher, server, xvfb, folder, (top, fbdir))
    if FAILURES:
        print("%d failed" % len(FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
