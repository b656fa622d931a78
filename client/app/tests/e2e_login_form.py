#!/usr/bin/env python3
"""The GUI comes up over the 3D view: on its own Xvfb screen (written to a file) the
client, against the stand-in server, starts the GUI, main.lua puts the login screen on
the sheet "Root" through CEGUI's Lua bindings, GUI scripts see the client's tables, and
the screen shows the login form's frame colour over its rectangle and the glyphs of
its account label."""
import argparse
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_startup import FAILURES, check, wait_for  # noqa: E402

FRAME = (0x2A, 0x4B, 0x7C)   # the form's colour in RuruzAvev.looknfeel
FORM_SIZE = (340, 140)       # "TmpCreateActor" in Login.layout
LABEL = (20, 24, 110, 54)    # "TmpCreateActor/NameStatic" inside the form


def start_xvfb(fbdir):
    for n in range(90, 200):
        if os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
            continue
        proc = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1280x1024x24", "-fbdir", fbdir, "-nolisten",
                                 "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists("/tmp/.X11-unix/X%d" % n):
                return proc, ":%d" % n
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        proc.kill()
        proc.wait()
    raise RuntimeError("no free X display")


def read_xwd(path):
    """(width, height, rows of (r, g, b)) of a 24/32-bit TrueColor XWD file."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bpp, stride, ncolours = fields[7], fields[11], fields[12], fields[19]
    assert bpp == 32, "unexpected XWD depth %d" % bpp
    pixels = data[header_size + ncolours * 12:]
    rows = []
    for y in range(height):
        row = pixels[y * stride:y * stride + width * 4]
        if byte_order == 0:  # LSBFirst: B G R X
            rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, len(row), 4)])
        else:
            rows.append([(row[i + 1], row[i + 2], row[i + 3]) for i in range(0, len(row), 4)])
    return width, height, rows


def near(a, b, tolerance=3):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def check_screen(path):
    width, height, rows = read_xwd(path)
    xs, ys = [], []
    for y in range(height):
        for x, pixel in enumerate(rows[y]):
            if near(pixel, FRAME):
                xs.append(x)
                ys.append(y)
    check(len(xs) > 1000, "the login form's frame colour is on the screen (%d pixels)" % len(xs))
    if not xs:
        return
    left, top, right, bottom = min(xs), min(ys), max(xs) + 1, max(ys) + 1
    check(abs((right - left) - FORM_SIZE[0]) <= 2 and abs((bottom - top) - FORM_SIZE[1]) <= 2,
          "the frame colour covers the form's rectangle (%dx%d)" % (right - left, bottom - top))
    glyphs = 0
    for y in range(top + LABEL[1], top + LABEL[3]):
        for x in range(left + LABEL[0], left + LABEL[2]):
            r, g, b = rows[y][x]
            glyphs += 1 if min(r, g, b) > 180 else 0
    check(glyphs > 20, "glyph pixels of the account label show in its rectangle (%d)" % glyphs)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--client", required=True)
    ap.add_argument("--server", required=True)
    ap.add_argument("--data", required=True)
    a = ap.parse_args()
    folder = tempfile.mkdtemp(prefix="korv-e2e-gui-")
    fbdir = tempfile.mkdtemp(prefix="korv-e2e-fb-")
    shutil.copytree(a.data, folder, dirs_exist_ok=True)
    os.makedirs(os.path.join(folder, "log"), exist_ok=True)
    xvfb, display = start_xvfb(fbdir)
    server = subprocess.Popen([a.server, "--port", "8666"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_VIDEODRIVER", None)
    client = subprocess.Popen([a.client, "--data", folder], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        check(wait_for(folder, "GlobalProvider::init UI开始加载"), "start-up logs the GUI's start")
        check(wait_for(folder, "GlobalProvider::init UI加载结束"), "the GUI comes up")
        check(wait_for(folder, "GUI sheet: Root"), "main.lua reaches the sheet \"Root\" through CEGUI.System")
        check(wait_for(folder, "GUI scripts see ToolAPI: table"), "a GUI script sees the client's ToolAPI")
        check(os.path.exists(os.path.join(folder, "log", "cegui.log")), "the GUI writes log/cegui.log")
        time.sleep(3.0)  # frames to draw and glyph pages to fill
        check(client.poll() is None, "the client keeps running")
        check_screen(os.path.join(fbdir, "Xvfb_screen0"))
        client.send_signal(signal.SIGTERM)
        check(client.wait(timeout=60) == 0, "SIGTERM ends the client cleanly")
    finally:
        if client.poll() is None:
            client.kill()
            client.wait()
        server.kill()
        server.wait()
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(fbdir, ignore_errors=True)
    if FAILURES:
        print("%d failed" % len(FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
