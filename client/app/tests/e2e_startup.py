#!/usr/bin/env python3
"""The client starts on a copy of the sample client folder, writes its trace log,
and ends cleanly on SIGTERM; it refuses to start without GameCfg.ini; started by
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
        lines = trace_lines(folder)
        check(all(l.split("|")[0] in "LDINWEFS" and l.count("|") >= 6 for l in lines if l),
              "every trace line has the log line form")
        check(proc.poll() is None, "the client keeps running its main loop")
        code = stop(proc)
        check(code == 0, "SIGTERM ends the client with exit code 0 (got %r)" % code)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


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


def run_with_launcher(client, launcher, data):
    folder = copy_data(data)
    mapping = "/dev/shm/Falmore"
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
    run_with_launcher(a.client, a.launcher, a.data)
    if FAILURES:
        print("%d failed" % len(FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
