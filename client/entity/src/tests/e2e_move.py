#!/usr/bin/env python3
"""Entity movement against the stand-in: the world's monster walks the path the server sends and
stands on the scenario's cell, and a timed time query of the server gets exactly one answer."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_world import ROAD, check, received, run_world, wait_for  # noqa: E402

WORLD = """main 1001 20.5 20.5 1 1.0 4.0 10 100 0
monster 0x00100202 wolf 1001 30.5 25.5 2001 2001 0 0 0
at 1500 walk 0x00100202 2.0 30.5,25.5 32,25 34,26 35,28
at 4000 stand 0x00100202 2 35 28 1
at 2000 timequery
"""


def move_checks(run):
    folder, record = run.folder, run.record
    check(wait_for(folder, "Entity::createNPC 创建NPC:wolf,entityID:1049090", 20), "the wolf is created")
    check(wait_for(folder, "EntityMoveSystem onServerMsgEntityStand[wolf] :35.00,28.00", 20),
          "the wolf stands on the scenario's cell after its walk")
    time.sleep(1.0)
    answers = [p for p in received(record, "line0") if p[:3] == b"\x02\x00\x10"]
    check(len(answers) == 1 and len(answers[0]) == 7, "one time answer (code 16) to the one query")


if __name__ == "__main__":
    sys.exit(run_world(ROAD, WORLD, "korv-e2e-move-", move_checks))
