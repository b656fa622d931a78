#!/usr/bin/env python3
"""The client starts on a copy of the sample client folder, writes its trace log,
starts the engine's display layer in its window (with a display), and ends cleanly on SIGTERM; it refuses to start without GameCfg.ini; started by
the launcher it takes the hand-over and marks the shared block as read."""
import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

FAILURES = []


def check(cond, what):
    if not cond:
        FAILURES.append(what)
        print("FAIL:", what)
    else:
        print("ok:", what)


def env():
    e = dict(os.environ)
    if not e.get("DISPLAY"):
        e["SDL_VIDEODRIVER"] = "offscreen"
    return e


def trace_lines(folder):
    files = sorted(glob.glob(os.path.join(folder, "log", "client(*)_*.log")))
    if not files:
        return []
    with open(files[0], "rb") as f:
        return f.read().decode("gbk", errors="replace").splitlines()


def wait_for(folder, text, timeout=30.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if any(text in l for l in trace_lines(folder)):
            return True
        time.sleep(0.1)
    return False


def copy_data(data):
    folder = tempfile.mkdtemp(prefix="korv-e2e-")
    shutil.copytree(data, folder, dirs_exist_ok=True)
    return folder


def stop(proc, timeout=30):
    proc.send_signal(signal.SIGTERM)
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        return None


def run_plain(client, data):
    folder = copy_data(data)
    try:
        proc = subprocess.Popen([client], cwd=folder, env=env())
        check(wait_for(folder, "main.lua loaded"), "start-up runs main.lua and the trace log shows it")
        check(wait_for(folder, "ConfigFileMgr::create 加载配置文件configmgr结束"),
              "start-up loads the shared tables")
        check(any("ConfigFileMgr::create 加载配置文件configmgr开始" in l for l in trace_lines(folder)),
              "the table load is bracketed by its start line")
        check(not any("globalProvider init error" in l for l in trace_lines(folder)),
              "start-up goes through on the sample tables")
        lines = trace_lines(folder)
        check(all(l.split("|")[0] in "LDINWEFS" and l.count("|") >= 6 for l in lines if l),
              "every trace line has the log line form")
        check(proc.poll() is None, "the client keeps running its main loop")
        code = stop(proc)
        check(code == 0, "SIGTERM ends the client with exit code 0 (got %r)" % code)
        if os.environ.get("DISPLAY"):
            check("createDisplayLayer()，耗时：".encode("gbk") in engine_log(folder),
                  "the engine starts its display layer in the client window and logs the time it took")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def engine_log(folder):
    try:
        with open(os.path.join(folder, "log", "Ogre.log"), "rb") as f:
            return f.read()
    except OSError:
        return b""


def run_without_gamecfg(client, data):
    folder = copy_data(data)
    try:
        os.remove(os.path.join(folder, "GameCfg.ini"))
        proc = subprocess.Popen([client], cwd=folder, env=env())
        try:
            code = proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            proc.kill()
            code = None
        check(code == 255, "without GameCfg.ini the client ends with -1 (got %r)" % code)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_options(client):
    for args, code, stream, text in [(["--help"], 0, "out", "--data DIR"),
                                     (["--version"], 0, "out", "korvellin-client "),
                                     (["--no-such-option"], 2, "err", "usage: korvellin-client")]:
        r = subprocess.run([client] + args, capture_output=True, timeout=60, env=env())
        shown = (r.stdout if stream == "out" else r.stderr).decode(errors="replace")
        check(r.returncode == code, "%s ends with %d (got %r)" % (args[0], code, r.returncode))
        check(text in shown, "%s shows %r on standard %s" % (args[0], text, "output" if stream == "out" else "error"))


def run_by_hand_on_launcher_folder(client, data):
    folder = copy_data(data)
    try:
        with open(os.path.join(folder, "config", "Game.ini"), "wb") as f:
            f.write(b"[userLancher]\nvalue=1\n")
        r = subprocess.run([client, "--data", folder], capture_output=True, timeout=60, env=env())
        lines = r.stderr.decode(errors="replace").splitlines()
        check(r.returncode == 255, "started by hand on a launcher folder the client ends with -1 (got %r)" % r.returncode)
        check(len(lines) == 1 and "korv-launcher" in lines[0],
              "it says in one line on standard error how to start it (got %r)" % lines)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_without_race_table(client, data):
    folder = copy_data(data)
    try:
        os.remove(os.path.join(folder, "GameConfig", "csv", "Race.csv"))
        proc = subprocess.Popen([client], cwd=folder, env=env())
        check(wait_for(folder, "CDriverFrame::init globalProvider init error"),
              "a missing required table stops start-up")
        lines = trace_lines(folder)
        check(any("RaceCfg::create [GameConfig/csv/Race.csv]文件打开失败" in l for l in lines),
              "the race table names its missing file")
        check(any("ConfigFileMgr::create 加载配置文件configmgr结束" in l for l in lines),
              "the registry still loads every other table")
        time.sleep(1.0)
        check(proc.poll() is None, "the client keeps its main loop after a failed start-up")
        code = stop(proc)
        check(code == 0, "SIGTERM still ends it cleanly (got %r)" % code)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_with_launcher(client, launcher, data):
    folder = copy_data(data)
    mapping = "/dev/shm/" + os.environ.get("KORV_HANDOVER_NAME", "Falmore")
    game_ini = os.path.join(folder, "config", "Game.ini")
    with open(game_ini, "rb") as f:
        game_before = f.read()
    try:
        proc = subprocess.Popen([launcher, "--dir", folder, "--ip", "127.0.0.1", "--port", "8777",
                                 "--server", "测试一区", "--", client], env=env())
        check(wait_for(folder, "main.lua loaded"), "the launched client starts")
        with open(mapping, "rb") as f:
            block = f.read()
        check(len(block) == 4761, "the hand-over block holds 4761 bytes")
        check(block[:2] == b"\xff\xff", "the client marks the hand-over as read (first two bytes 0xFF)")
        check(block[341:341 + len("测试一区".encode("gbk"))] == "测试一区".encode("gbk"),
              "the block carries the server name in GBK")
        code = stop(proc)
        check(code == 0, "the launcher returns the client's clean exit (got %r)" % code)
        with open(game_ini, "rb") as f:
            check(f.read() == game_before, "the launcher leaves config/Game.ini as it found it")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--client", required=True)
    ap.add_argument("--launcher", required=True)
    ap.add_argument("--data", required=True)
    a = ap.parse_args()
    run_plain(a.client, a.data)
    run_without_gamecfg(a.client, a.data)
    run_options(a.client)
    run_by_hand_on_launcher_folder(a.client, a.data)
    run_without_race_table(a.client, a.data)
    run_with_launcher(a.client, a.launcher, a.data)
    if FAILURES:
        print("%d failed" % len(FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
