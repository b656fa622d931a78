#!/usr/bin/env python3
"""Entities of a world scenario: on its own Xvfb, the launcher starts the client against the
stand-in's log-in road with a world file; OK on the line window, Enter on the selection
window; the trace log shows the main player's creation with its handle, one creation line
for every entity of the world, and the release of the player the world takes away again."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "app", "tests"))
from e2e_startup import FAILURES, check, wait_for  # noqa: E402
from e2e_login_form import start_xvfb  # noqa: E402
from e2e_login_road import X, Layout, e2e_args, finish, free_ports, new_client_folder, received, wait_until  # noqa: E402

ROAD = """version 1.0.3
line 1 line-1 20 500
character 1001 hero
"""
WORLD = """main 1001 20.5 20.5 1 1.0 4.0 10 100 0
player 0x00100101 archer 1001 24.5 20.5 2 5
npc 0x00100201 elder 1001 18.5 22.5 1001 1001 0 90 0
monster 0x00100202 wolf 1001 30.5 25.5 2001 2001 0 0 0
pet 0x00100301 pup 1001 25.5 21.5 2001 0x00100101
logic 0x00100401 chest 1001 22.5 18.5 1001 1 0 0 0
at 1500 2/18 0x00100101 120000000100000011000000
at 2500 0/10 0x00100101
"""
CREATED = [
    "Entity::createMainPlayer 创建主玩家:hero,entityID:1048577",
    "Entity::createPlayer 创建其他玩家:archer,entityID:1048833",
    "Entity::createNPC 创建NPC:elder,entityID:1049089",
    "Entity::createNPC 创建NPC:wolf,entityID:1049090",
    "Entity::createPet 创建别人宠物:pup,entityID:1049345",
    "Entity::createLogicObj 创建逻辑物件:chest,entityID:1049601",
]


def run_world(world_text, prefix, after_entry):
    """Starts the stand-in with the world and the client through the launcher, enters the game
    and hands (client folder, record file) to after_entry for its checks; the exit code."""
    a = e2e_args()
    ui = os.path.join(a.data, "UI")
    select = Layout(os.path.join(ui, "TmpSelectActor.layout"))
    line = Layout(os.path.join(ui, "TmpSelectLine.layout"))
    top, folder, fbdir = new_client_folder(a.data, prefix)
    road = os.path.join(top, "road.txt")
    with open(road, "w") as f:
        f.write(ROAD)
    world = os.path.join(top, "world.txt")
    with open(world, "w") as f:
        f.write(world_text)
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
        check(wait_until(lambda: b"\x00\x03\x00" in received(record, "line0")), "Enter sends the character in")
        after_entry(folder, record)
        check(launcher.poll() is None, "the client keeps running")
    finally:
        finish(launcher, server, xvfb, folder, (top, fbdir))
    if FAILURES:
        print("%d failed" % len(FAILURES))
        return 1
    return 0


def world_checks(folder, record):
    for text in CREATED:
        check(wait_for(folder, text, 20), "the trace log shows " + text)
    check(wait_for(folder, "Entity::release 销毁玩家:archer,entityID:1048833", 20),
          "the player the world takes away is released")


def main():
    return run_world(WORLD, "korv-e2e-world-", world_checks)


if __name__ == "__main__":
    sys.exit(main())
