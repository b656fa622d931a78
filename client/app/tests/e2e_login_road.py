#!/usr/bin/env python3
"""The whole log-in road on the screen: on its own Xvfb, the launcher starts the client
against the stand-in's log-in road with a fresh account. Clicks and keys go in as X
input (XTest) at centres computed from the layouts: OK on the line window, the creation
window opens by itself, head 0, a career, "abc", Create, confirm; the stand-in gets the
creation and sends the new list; the selection window shows its four slots and buttons
where its layout puts them (pixel check of the screen); Enter sends the character in,
the world entry gives the window its title and the history file its id; a dropped
connection is resumed without a second enter."""
import argparse
import ctypes
import ctypes.util
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_startup import FAILURES, check, stop, trace_lines, wait_for  # noqa: E402
from e2e_login_form import near, read_xwd, start_xvfb  # noqa: E402

SLOT = (0x8C, 0x5A, 0x2E)    # "TmpSelectActor/ActorClick%d" in TmpSelectActor.layout
BUTTON = (0x2E, 0x8C, 0x5A)  # its EnterGame, CreateActor and DeleteActor buttons
SCENARIO = """# A fresh account on two lines; the line server drops the client 3 s into the game.
version 1.0.3
line 1 line-1 20 500
line 2 line-2 20 500
drop 3
"""
# The pages' own boxes: 360 x 180 in the middle, confirm and cancel at the bottom.
BOX_CONFIRM = (-60, 61)


# --- layouts -----------------------------------------------------------------------

def parse_udim_rect(text):
    """{{s,o},{s,o},{s,o},{s,o}} -> four (scale, offset) pairs."""
    numbers = [float(x) for x in text.replace("{", " ").replace("}", " ").replace(",", " ").split()]
    return [(numbers[i], numbers[i + 1]) for i in range(0, 8, 2)]


class Layout:
    """Absolute rectangles of a layout's windows by full name, for a parent size."""

    def __init__(self, path):
        self.areas = {}
        root = ET.parse(path).getroot()
        for window in root.findall("Window"):
            self._walk(window, "")

    def _walk(self, element, prefix):
        name = prefix + element.get("name")
        for prop in element.findall("Property"):
            if prop.get("name") == "Area":
                self.areas[name] = parse_udim_rect(prop.get("value"))
        for child in element.findall("Window"):
            self._walk(child, name + "/")

    def rect(self, name, width, height, origin=(0, 0)):
        parts = name.split("/")
        left, top, right, bottom = origin[0], origin[1], origin[0] + width, origin[1] + height
        for i in range(len(parts)):
            area = self.areas.get("/".join(parts[:i + 1]))
            if not area:
                continue
            w, h = right - left, bottom - top
            (ls, lo), (ts, to), (rs, ro), (bs, bo) = area
            left, top, right, bottom = (left + ls * w + lo, top + ts * h + to, left + rs * w + ro, top + bs * h + bo)
        return left, top, right, bottom

    def centre(self, name, width, height, origin=(0, 0)):
        l, t, r, b = self.rect(name, width, height, origin)
        return int((l + r) / 2), int((t + b) / 2)


# --- X input and windows -------------------------------------------------------------

class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class X:
    """The display through Xlib and XTest: the client's window, clicks, keys, its title."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                        ctypes.POINTER(ctypes.c_uint)]
        self.x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                  ctypes.POINTER(XWindowAttributes)]
        self.x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                                   ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XInternAtom.restype = ctypes.c_ulong
        self.x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x11.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = self.x11.XDefaultRootWindow(self.dpy)

    def client_window(self):
        """The largest viewable top-level window: (id, x, y, width, height), or None."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x11.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return None
        best = None
        for i in range(count.value):
            attrs = XWindowAttributes()
            self.x11.XGetWindowAttributes(self.dpy, children[i], ctypes.byref(attrs))
            if attrs.map_state != 2:  # IsViewable
                continue
            x, y, dummy = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
            self.x11.XTranslateCoordinates(self.dpy, children[i], self.root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                           ctypes.byref(dummy))
            candidate = (children[i], x.value, y.value, attrs.width, attrs.height)
            if not best or attrs.width * attrs.height > best[3] * best[4]:
                best = candidate
        if children:
            self.x11.XFree(children)
        return best

    def title(self, window):
        """The window's _NET_WM_NAME (UTF-8)."""
        atom = self.x11.XInternAtom(self.dpy, b"_NET_WM_NAME", 0)
        utf8 = self.x11.XInternAtom(self.dpy, b"UTF8_STRING", 0)
        kind, fmt, items, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x11.XGetWindowProperty(self.dpy, window, atom, 0, 1024, 0, utf8, ctypes.byref(kind),
                                       ctypes.byref(fmt), ctypes.byref(items), ctypes.byref(after),
                                       ctypes.byref(data)) != 0 or not data.value:
            return ""
        text = ctypes.string_at(data.value, items.value).decode("utf-8", errors="replace")
        self.x11.XFree(data)
        return text

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, int(x), int(y), 0)
        self.x11.XSync(self.dpy, 0)
        time.sleep(0.15)

    def click(self, x, y):
        self.move(x, y)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.x11.XSync(self.dpy, 0)
        time.sleep(0.1)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x11.XSync(self.dpy, 0)
        time.sleep(0.4)

    def type(self, text):
        for ch in text:
            code = self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(ch.encode()))
            self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
            self.x11.XSync(self.dpy, 0)
            time.sleep(0.05)
            self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
            self.x11.XSync(self.dpy, 0)
            time.sleep(0.1)


# --- the stand-in's record -----------------------------------------------------------

def received(record, who):
    """Payloads (bytes) one server of the road received, in order."""
    try:
        with open(record) as f:
            lines = f.read().splitlines()
    except OSError:
        return []
    out = []
    for line in lines:
        server, _, payload = line.partition(" recv ")
        if server == who and payload:
            out.append(bytes.fromhex(payload))
    return out


def wait_until(predicate, timeout=30.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if predicate():
            return True
        time.sleep(0.1)
    return False


def free_ports(count):
    """A first port p with p .. p+count-1 free on 127.0.0.1."""
    for base in range(21000 + os.getpid() % 2000 * 4, 60000, 7):
        sockets = []
        try:
            for p in range(base, base + count):
                s = socket.socket()
                s.bind(("127.0.0.1", p))
                sockets.append(s)
            return base
        except OSError:
            continue
        finally:
            for s in sockets:
                s.close()
    raise RuntimeError("no free ports")


# --- the screen ----------------------------------------------------------------------

def fraction_of(rows, rect, colour):
    l, t, r, b = [int(v) for v in rect]
    total = hits = 0
    for y in range(t + 2, b - 2):
        for x in range(l + 2, r - 2):
            total += 1
            hits += 1 if near(rows[y][x], colour, 4) else 0
    return hits / total if total else 0.0


def check_selection_screen(path, layout, window):
    width, height, rows = read_xwd(path)
    origin, size = (window[1], window[2]), (window[3], window[4])
    for i in range(4):
        rect = layout.rect("TmpSelectActor/ActorClick%d" % i, size[0], size[1], origin)
        share = fraction_of(rows, rect, SLOT)
        check(share > 0.6, "slot %d shows its colour over its rectangle (%.2f)" % (i, share))
        l, t, r, b = [int(v) for v in rect]
        above = (l, t - 8, r, t - 3)
        check(fraction_of(rows, above, SLOT) < 0.05, "slot %d's colour ends at its top edge" % i)
    for name in ("EnterGame", "CreateActor", "DeleteActor"):
        rect = layout.rect("TmpSelectActor/" + name, size[0], size[1], origin)
        share = fraction_of(rows, rect, BUTTON)
        check(share > 0.5, "button %s shows its colour over its rectangle (%.2f)" % (name, share))
    # The new character's name stands in slot 0 in white glyphs.
    l, t, r, b = [int(v) for v in layout.rect("TmpSelectActor/ActorClick0/Name", size[0], size[1], origin)]
    glyphs = sum(1 for y in range(t, b) for x in range(l, r) if min(rows[y][x]) > 180)
    check(glyphs > 10, "slot 0 shows its character's name (%d glyph pixels)" % glyphs)


def finish(launcher, server, xvfb, folder, scratch):
    """Ends the client through its launcher, then the stand-in (whose complaints count as
    failures) and the X server; shows the end of the trace log on a failure; removes the
    scratch folders."""
    launcher.send_signal(signal.SIGTERM)
    try:
        launcher.wait(timeout=60)
    except subprocess.TimeoutExpired:
        launcher.kill()
        launcher.wait()
    server.send_signal(signal.SIGTERM)
    try:
        _, errors = server.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        server.kill()
        _, errors = server.communicate()
    problems = [l for l in errors.decode(errors="replace").splitlines() if l.startswith("client:")]
    check(not problems, "the stand-in saw nothing wrong: %s" % problems)
    stop(xvfb)
    if FAILURES:
        for l in trace_lines(folder)[-40:]:
            print("  trace:", l)
    for path in scratch:
        shutil.rmtree(path, ignore_errors=True)


def e2e_args():
    """The programs and the sample client folder every end-to-end run is given."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--client", required=True)
    ap.add_argument("--launcher", required=True)
    ap.add_argument("--server", required=True)
    ap.add_argument("--data", required=True)
    return ap.parse_args()


def new_client_folder(data, prefix):
    """(root, client folder, frame-buffer folder): a fresh copy of the sample client
    folder below a root whose config/version.ini names the version the server expects."""
    top = tempfile.mkdtemp(prefix=prefix)
    fbdir = tempfile.mkdtemp(prefix="korv-e2e-fb-")
    folder = os.path.join(top, "client")
    shutil.copytree(data, folder)
    os.makedirs(os.path.join(folder, "log"), exist_ok=True)
    os.makedirs(os.path.join(top, "config"), exist_ok=True)
    with open(os.path.join(top, "config", "version.ini"), "w") as f:
        f.write("[VERSION]\nversion=1.0.3\n")
    return top, folder, fbdir


class WorldRun:
    """What a world test's checks get: the arguments, the client folder, the stand-in's record,
    the X connection, the client's window (wid, x, y, width, height) and the screen's file."""

    def __init__(self, args, folder, record, x, window, screen):
        self.args, self.folder, self.record = args, folder, record
        self.x, self.window, self.screen = x, window, screen


def run_world(road_text, world_text, prefix, after_entry):
    """Starts the stand-in with the road and the world (text, or a function of the arguments)
    and the client through the launcher, enters the game and hands a WorldRun to after_entry
    for its checks; the exit code."""
    a = e2e_args()
    ui = os.path.join(a.data, "UI")
    select = Layout(os.path.join(ui, "TmpSelectActor.layout"))
    line = Layout(os.path.join(ui, "TmpSelectLine.layout"))
    top, folder, fbdir = new_client_folder(a.data, prefix)
    road = os.path.join(top, "road.txt")
    with open(road, "w") as f:
        f.write(road_text)
    world = os.path.join(top, "world.txt")
    with open(world, "w") as f:
        f.write(world_text(a) if callable(world_text) else world_text)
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
        after_entry(WorldRun(a, folder, record, x, window, os.path.join(fbdir, "Xvfb_screen0")))
        check(launcher.poll() is None, "the client keeps running")
    finally:
        finish(launcher, server, xvfb, folder, (top, fbdir))
    if FAILURES:
        print("%d failed" % len(FAILURES))
        return 1
    return 0


def main():
    a = e2e_args()
    ui = os.path.join(a.data, "UI")
    select = Layout(os.path.join(ui, "TmpSelectActor.layout"))
    create = Layout(os.path.join(ui, "CreateActor.layout"))
    line = Layout(os.path.join(ui, "TmpSelectLine.layout"))

    top, folder, fbdir = new_client_folder(a.data, "korv-e2e-road-")
    scenario = os.path.join(top, "road.txt")
    with open(scenario, "w") as f:
        f.write(SCENARIO)
    record = os.path.join(top, "record.txt")
    port = free_ports(3)

    xvfb, display = start_xvfb(fbdir)
    server = subprocess.Popen([a.server, "--login-road", scenario, "--port", str(port), "--record", record],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    # The running-client count of this client alone, whatever else runs on the machine.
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
        # The line window is up once the log-in server has the line choice's start.
        check(wait_until(lambda: any(p[:2] == b"\x01\x02" for p in received(record, "login"))),
              "the log-in server gets the ticket and the line choice's start")
        window = x.client_window()
        check(window is not None, "the client's window is on the screen")
        if not window:
            return 1
        wid, wx, wy, ww, wh = window
        time.sleep(1.0)
        x.click(*line.centre("TmpSelectLine/OK", ww, wh, (wx, wy)))
        check(wait_until(lambda: any(p[:2] == b"\x00\x00" for p in received(record, "line0"))),
              "OK on the line window logs in on the first line")
        check(wait_for(folder, "选择分线,连接分线服成功 !"), "the character page connects to the line")
        time.sleep(2.0)  # the empty list opens the creation window

        x.click(*create.centre("CreateActor/SelectModel/0", ww, wh, (wx, wy)))
        x.click(*create.centre("CreateActor/SelectCareer/Btn0", ww, wh, (wx, wy)))
        x.click(*create.centre("CreateActor/Center/ActorNameInput", ww, wh, (wx, wy)))
        x.type("abc")
        x.click(*create.centre("CreateActor/Create", ww, wh, (wx, wy)))
        time.sleep(0.5)
        x.click(wx + ww // 2 + BOX_CONFIRM[0], wy + wh // 2 + BOX_CONFIRM[1])
        def creations():
            return [p for p in received(record, "line0") if p[:2] == b"\x00\x04"]

        check(wait_until(lambda: creations()), "confirming sends the creation (0/4)")
        if creations():
            expected = b"\x00\x04\x02abc" + b"\x00" * 21 + b"\x00\x00\x04"
            check(creations()[0] == expected,
                  "0/4 carries race 2 (the sample's first female race), \"abc\" and career 4: %s" % creations()[0].hex())
        time.sleep(2.0)  # the new list brings the selection window back
        x.move(wx + 4, wy + 4)
        time.sleep(1.0)
        check_selection_screen(os.path.join(fbdir, "Xvfb_screen0"), select, window)

        x.click(*select.centre("TmpSelectActor/EnterGame", ww, wh, (wx, wy)))
        check(wait_until(lambda: b"\x00\x03\x00" in received(record, "line0")),
              "Enter sends the new character (0/3 with index 0)")
        check(wait_until(lambda: "游戏世界等级" in x.title(wid) and "测试一区" in x.title(wid)),
              "the world entry gives the window its title: %s" % x.title(wid))
        history = os.path.join(folder, "config", "ActorSelectHistory.ini")
        with open(history) as f:
            text = f.read()
        check("ID1=2001" in text.replace(" ", "") and "number=1" in text.replace(" ", ""),
              "ActorSelectHistory.ini holds the new character's id: %r" % text)

        # The line server drops the client; the page logs in again on its line and is back in.
        check(wait_until(lambda: [p[:2] for p in received(record, "line0")].count(b"\x00\x00") == 2, 40),
              "the dropped client logs in on its line again")
        check(wait_for(folder, "掉线重连，自动进入游戏页面!", 20), "the resumed log-in goes straight to the game")
        time.sleep(1.0)
        enters = [p for p in received(record, "line0") if p[:2] == b"\x00\x03"]
        check(len(enters) == 1, "the resumed log-in sends no second 0/3 (%d)" % len(enters))
        check(launcher.poll() is None, "the client keeps running")
    finally:
        finish(launcher, server, xvfb, folder, (top, fbdir))
    if FAILURES:
        print("%d failed" % len(FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
