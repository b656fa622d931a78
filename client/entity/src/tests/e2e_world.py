#!/usr/bin/env python3
"""Entities of a world scenario: on its own Xvfb, the launcher starts the client against the
stand-in's log-in road with a world file; OK on the line window, Enter on the selection
window; the trace log shows the main player's creation with its handle, one creation line
for every entity of the world, and the release of the player the world takes away again."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "app", "tests"))
from e2e_startup import check, wait_for  # noqa: E402
from e2e_login_road import received, run_world  # noqa: E402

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


def world_checks(run):
    folder = run.folder
    for text in CREATED:
        check(wait_for(folder, text, 20), "the trace log shows " + text)
    check(wait_for(folder, "Entity::release 销毁玩家:archer,entityID:1048833", 20),
          "the player the world takes away is released")


def main():
    return run_world(ROAD, WORLD, "korv-e2e-world-", world_checks)


if __name__ == "__main__":
    sys.exit(main())
