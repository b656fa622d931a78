#!/usr/bin/env python3
"""The GUI comes up over the 3D view: on its own Xvfb screen (written to a file) the
client, against the stand-in log-in road, starts the GUI, main.lua puts the login screen
on the sheet "Root" through CEGUI's Lua bindings, GUI scripts see the client's tables,
and the screen shows the login form's frame colour over its rectangle and the glyphs of
its account label. Then, as X input: the account typed into the form and its button
clicked log in, the line window draws its rows and buttons, and a click on its OK chooses
a line. A client of another version sees the refusal's text and OK inside the message
box, and OK ends it. Started by the launcher, the client logs in on its own with the
form's fields hidden."""
import argparse
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_startup import FAILURES, check, stop, trace_lines, wait_for  # noqa: E402

PORT = 8766                  # the stand-in's log-in port (a free one is taken); its line ports follow it

FRAME = (0x2A, 0x4B, 0x7C)   # the form's colour in RuruzAvev.looknfeel
BUTTON = (0x3C, 0x6A, 0xA8)  # a button's colours there
BUTTON_HOVER = (0x4F, 0x82, 0xC4)
FORM_SIZE = (340, 140)       # "TmpCreateActor" in Login.layout
LABEL = (20, 24, 110, 54)    # "TmpCreateActor/NameStatic" inside the form


def display_in_use(n):
    """True when display n's lock names a live process. A server killed without its
    clean-up leaves the lock and socket behind; Xvfb takes such a display over."""
    try:
        with open("/tmp/.X%d-lock" % n) as f:
            pid = int(f.read().strip())
    except FileNotFoundError:
        return os.path.exists("/tmp/.X11-unix/X%d" % n)
    except ValueError:
        return True
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        pass
    return True


def start_xvfb(fbdir):
    for n in range(90, 200):
        if display_in_use(n):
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


def layout_areas(path):
    """Full window name -> its Area (four (scale, offset) pairs) from a 0.8 layout."""
    import xml.etree.ElementTree as ET
    areas = {}

    def walk(node, prefix):
        for child in node.findall("Window"):
            name = prefix + child.get("name")
            for prop in child.findall("Property"):
                if prop.get("name") == "Area":
                    numbers = [float(v) for v in re.findall(r"-?[0-9.]+", prop.get("value"))]
                    areas[name] = [tuple(numbers[i:i + 2]) for i in range(0, 8, 2)]
            walk(child, name + "/")
    walk(ET.parse(path).getroot(), "")
    return areas


def rect(areas, name, width, height):
    """(left, top, right, bottom) in window pixels of a window given by its full layout name."""
    left, top, right, bottom = 0.0, 0.0, float(width), float(height)
    parts = name.split("/")
    for i in range(len(parts)):
        (ls, lo), (ts, to), (rs, ro), (bs, bo) = areas["/".join(parts[:i + 1])]
        w, h = right - left, bottom - top
        left, top, right, bottom = left + ls * w + lo, top + ts * h + to, left + rs * w + ro, top + bs * h + bo
    return int(left), int(top), int(right), int(bottom)


def centre(areas, name, width, height):
    """The centre in window pixels of a window given by its full layout name."""
    left, top, right, bottom = rect(areas, name, width, height)
    return (left + right) // 2, (top + bottom) // 2


def check_line_window(path, areas, origin, size):
    """The line window draws its buttons and its first row: the button colour fills OK's
    rectangle, the row's band shows and glyphs of "一线" and of its load text show in it."""
    _, _, rows = read_xwd(path)
    ox, oy = origin

    def pixels(name, test, inset=0):
        left, top, right, bottom = rect(areas, name, *size)
        return sum(1 for y in range(oy + top + inset, oy + bottom - inset)
                   for x in range(ox + left + inset, ox + right - inset) if test(rows[y][x]))

    def area(name, inset=0):
        left, top, right, bottom = rect(areas, name, *size)
        return max(0, right - left - 2 * inset) * max(0, bottom - top - 2 * inset)

    button = pixels("TmpSelectLine/OK", lambda p: near(p, BUTTON) or near(p, BUTTON_HOVER), 2)
    check(button > area("TmpSelectLine/OK", 2) // 2, "the line window's OK is drawn as a button (%d pixels)" % button)
    close = pixels("TmpSelectLine/Close", lambda p: near(p, BUTTON) or near(p, BUTTON_HOVER), 2)
    check(close > area("TmpSelectLine/Close", 2) // 2, "its Close is drawn as a button (%d pixels)" % close)
    band = pixels("TmpSelectLine/Line0", lambda p: not near(p, FRAME, 6))
    check(band > area("TmpSelectLine/Line0") // 2, "its first row stands out of the frame (%d pixels)" % band)
    label = pixels("TmpSelectLine/Line0/LineIDImage", lambda p: min(p) > 180)
    check(label > 20, "glyphs of the row's ordinal show (%d)" % label)
    load = pixels("TmpSelectLine/Line0/PKMode", lambda p: max(p) > 150 and max(p) - min(p) > 80)
    check(load > 20, "coloured glyphs of the row's mode and load show (%d)" % load)


def client_window(display, pid):
    """(x, y, width, height) of the client's window on the display, or None."""
    env = dict(os.environ, DISPLAY=display)
    deadline = time.time() + 30
    while time.time() < deadline:
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                             capture_output=True, text=True).stdout.split()
        if ids:
            shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", ids[0]], env=env, capture_output=True,
                                   text=True).stdout
            values = dict(line.split("=", 1) for line in shown.splitlines() if "=" in line)
            return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])
        time.sleep(0.2)
    return None


def click(display, x, y):
    env = dict(os.environ, DISPLAY=display)
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], env=env, check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "click", "1"], env=env, check=True)
    time.sleep(0.3)


def make_folder(data):
    """A client folder below a root whose config/version.ini names the scenario's version."""
    root = tempfile.mkdtemp(prefix="korv-e2e-gui-")
    folder = os.path.join(root, "client")
    shutil.copytree(data, folder)
    os.makedirs(os.path.join(folder, "log"), exist_ok=True)
    os.makedirs(os.path.join(root, "config"))
    with open(os.path.join(root, "config", "version.ini"), "w") as f:
        f.write("[VERSION]\nversion=1.0.3\n")
    # Started by hand the client reads its server from Game.ini.
    game_ini = os.path.join(folder, "config", "Game.ini")
    with open(game_ini, "rb") as f:
        text = f.read()
    with open(game_ini, "wb") as f:
        f.write(re.sub(rb"port = [0-9]+", b"port = %d" % PORT, text))
    return root, folder


def logged_in(folder):
    return wait_for(folder, "onLoginServerCheckSessionKeyResult", timeout=30)


def client_env(root, display):
    """The display, and a runtime folder of the test's own: the running-client count is
    kept there, so clients of other tests on this machine do not count."""
    runtime = os.path.join(root, "run")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
    env.pop("SDL_VIDEODRIVER", None)
    return env


def run_by_hand(a, display, fbdir):
    root, folder = make_folder(a.data)
    env = client_env(root, display)
    client = subprocess.Popen([a.client, "--data", folder], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        check(wait_for(folder, "GlobalProvider::init UI开始加载"), "start-up logs the GUI's start")
        check(wait_for(folder, "GlobalProvider::init UI加载结束"), "the GUI comes up")
        check(wait_for(folder, "GUI sheet: Root"), "main.lua reaches the sheet \"Root\" through CEGUI.System")
        check(wait_for(folder, "GUI scripts see ToolAPI: table"), "a GUI script sees the client's ToolAPI")
        check(os.path.exists(os.path.join(folder, "log", "cegui.log")), "the GUI writes log/cegui.log")
        check(not any("has no TextParserType" in l for l in trace_lines(folder)),
              "the default tooltip takes the HTML text parser")
        time.sleep(3.0)  # frames to draw and glyph pages to fill
        check(client.poll() is None, "the client keeps running")
        check_screen(os.path.join(fbdir, "Xvfb_screen0"))

        geometry = client_window(display, client.pid)
        check(geometry is not None, "the client's window is on the X display")
        if geometry:
            x, y, width, height = geometry
            login = layout_areas(os.path.join(folder, "UI", "Login.layout"))
            lines = layout_areas(os.path.join(folder, "UI", "TmpSelectLine.layout"))
            ex, ey = centre(login, "Login/TmpCreateActor/NameEdit", width, height)
            click(display, x + ex, y + ey)
            subprocess.run(["xdotool", "type", "--delay", "80", "10001"], env=env, check=True)
            time.sleep(0.5)
            bx, by = centre(login, "Login/TmpCreateActor/submit", width, height)
            click(display, x + bx, y + by)
            check(wait_for(folder, "连接登陆服OK!"), "the form's button connects to the log-in server")
            check(logged_in(folder), "the typed account logs in on the stand-in")
            # Rows arrive with the line list; OK chooses the first open line.
            time.sleep(2.0)
            check_line_window(os.path.join(fbdir, "Xvfb_screen0"), lines, (x, y), (width, height))
            ox, oy = centre(lines, "TmpSelectLine/OK", width, height)
            click(display, x + ox, y + oy)
            check(wait_for(folder, "选择OK,连接分线服!"), "a click on the shown line window's OK chooses a line")
            errors = [l for l in trace_lines(folder) if l.startswith("E|") and "CeguiPageWindows" in l]
            check(not errors, "the pages find every window and property they use (%r)" % errors[:3])
        client.send_signal(signal.SIGTERM)
        check(client.wait(timeout=60) == 0, "SIGTERM ends the client cleanly")
    finally:
        if client.poll() is None:
            client.kill()
            client.wait()
        shutil.rmtree(root, ignore_errors=True)


def run_refused(a, display, fbdir):
    """A client of another version is refused: the box shows the refusal's text and its OK
    button inside it, and OK ends the client."""
    root, folder = make_folder(a.data)
    with open(os.path.join(root, "config", "version.ini"), "w") as f:
        f.write("[VERSION]\nversion=0.0.1\n")
    env = client_env(root, display)
    client = subprocess.Popen([a.client, "--data", folder], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        check(wait_for(folder, "GUI sheet: Root"), "the refused client's GUI comes up")
        geometry = client_window(display, client.pid)
        check(geometry is not None, "the refused client's window is on the X display")
        if not geometry:
            return
        x, y, width, height = geometry
        login = layout_areas(os.path.join(folder, "UI", "Login.layout"))
        click(display, x + centre(login, "Login/TmpCreateActor/NameEdit", width, height)[0],
              y + centre(login, "Login/TmpCreateActor/NameEdit", width, height)[1])
        subprocess.run(["xdotool", "type", "--delay", "80", "10001"], env=env, check=True)
        time.sleep(0.5)
        bx, by = centre(login, "Login/TmpCreateActor/submit", width, height)
        click(display, x + bx, y + by)
        check(wait_for(folder, "连接登陆服OK!"), "the refused client connects")
        time.sleep(2.0)
        _, _, rows = read_xwd(os.path.join(fbdir, "Xvfb_screen0"))

        def count(name, test):
            left, top, right, bottom = rect(login, name, width, height)
            return sum(1 for py in range(y + top + 2, y + bottom - 2) for px in range(x + left + 2, x + right - 2)
                       if test(rows[py][px]))

        text = count("Login/TmpMessageBox/Text", lambda p: min(p) > 180)
        check(text > 20, "glyphs of the refusal show inside the box (%d)" % text)
        left, top, right, bottom = rect(login, "Login/TmpMessageBox/BtnOK", width, height)
        button = count("Login/TmpMessageBox/BtnOK", lambda p: near(p, BUTTON) or near(p, BUTTON_HOVER))
        check(button > (right - left - 4) * (bottom - top - 4) // 2, "the box's OK is drawn in it (%d)" % button)
        ox, oy = centre(login, "Login/TmpMessageBox/BtnOK", width, height)
        click(display, x + ox, y + oy)
        try:
            code = client.wait(timeout=60)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, "OK on the refusal ends the client (%r)" % code)
    finally:
        if client.poll() is None:
            client.kill()
            client.wait()
        shutil.rmtree(root, ignore_errors=True)


def run_with_launcher(a, display):
    root, folder = make_folder(a.data)
    env = client_env(root, display)
    launcher = subprocess.Popen([a.launcher, "--dir", folder, "--ip", "127.0.0.1", "--port", str(PORT), "--server",
                                 "测试一区", "--", a.client], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    try:
        check(wait_for(folder, "GlobalProvider::init UI加载结束"), "the launched client brings its GUI up")
        check(wait_for(folder, "连接登陆服OK!"), "started by the launcher the client connects by itself")
        check(logged_in(folder), "the launched client logs in on the stand-in")
        launcher.send_signal(signal.SIGTERM)
        try:
            launcher.wait(timeout=60)
        except subprocess.TimeoutExpired:
            pass
    finally:
        if launcher.poll() is None:
            launcher.kill()
            launcher.wait()
        shutil.rmtree(root, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--client", required=True)
    ap.add_argument("--server", required=True)
    ap.add_argument("--launcher", required=True)
    ap.add_argument("--scenario", required=True)
    ap.add_argument("--data", required=True)
    a = ap.parse_args()
    global PORT
    from e2e_login_road import free_ports  # noqa: E402 (it imports this file's helpers)
    PORT = free_ports(3)
    fbdir = tempfile.mkdtemp(prefix="korv-e2e-fb-")
    xvfb, display = start_xvfb(fbdir)
    server = subprocess.Popen([a.server, "--port", str(PORT), "--login-road", a.scenario],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        run_by_hand(a, display, fbdir)
        run_refused(a, display, fbdir)
        run_with_launcher(a, display)
    finally:
        server.kill()
        _, errors = server.communicate()
        # SIGTERM, so the server removes its lock and socket.
        stop(xvfb)
        shutil.rmtree(fbdir, ignore_errors=True)
    problems = [l for l in errors.decode(errors="replace").splitlines() if l.startswith("client:")]
    check(not problems, "the stand-in found nothing wrong in what the clients sent (%r)" % problems[:3])
    if FAILURES:
        print("%d failed" % len(FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
