#!/usr/bin/env python3
"""The window's cost, measured on the real game: starts it in a window under
Xvfb (no GPU: the game draws with SDL's software renderer), clicks through the
logo, title, main menu, ad card, a chapter line and the name prompt with
xdotool, and prints launch -> first frame, peak memory, idle CPU and presents
per second on each screen, and how long a tap takes to show: from the press
reaching the game to the next present, on still chapter lines, on lines that
bring a new backdrop, on a menu button, on New Game and Continue (to the
chapter's first picture) and on taps that start a track not played yet in the
session (chapter 8's card, chapter 5's third line). The last two are played
from saves that stand at those chapters, one game each.

    scripts/measure-window.py [BINARY] [--runs N]

The game reports its presents on standard error with BRINDLEWOOD_STATS=1.
Needs Xvfb and xdotool; without them it prints one line saying so and exits 0.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

TICKS = os.sysconf("SC_CLK_TCK")
# Where the main menu's buttons stand (the layout centres the buttons a save brings): on a fresh
# save, and Continue with the saves at chapters 5 and 8.
NEW_GAME = (400, 287)
CONTINUE = (400, 357)
EXTRAS_FIRST_START = (254, 432)
PRESENT_LINE = re.compile(r"present_unix=([\d.]+) screen=(\S+)")
STAT_LINE = re.compile(r"screen=(\S+) ad=(\d) prompt=(\d) presents=(\d+) ms=([\d.]+)")


class Game:
    def __init__(self, binary, display, chapter=None):
        self.save_dir = tempfile.mkdtemp(prefix="brindlewood-window-")
        if chapter is not None:  # Continue opens this chapter
            with open(os.path.join(self.save_dir, "savegame.ini"), "w") as f:
                f.write(f"[save1]\nplayer_name=Sam\ncurrent_chapter={chapter}\n")
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", BRINDLEWOOD_STATS="1")
        self.seconds = []  # (arrival time, screen, ad, prompt, presents, ms): 4 a second
        self.first_frame = None
        self.inputs, self.presents = [], []  # the game's own clock, seconds since the epoch
        self.launched = time.time()
        self.proc = subprocess.Popen([binary, "--save-dir", self.save_dir], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()
        self.window = None
        self.display = display

    def _read(self):
        for line in self.proc.stderr:
            if "first_frame_unix=" in line:
                self.first_frame = float(line.split("=")[1])
            elif "input_unix=" in line:
                self.inputs.append(float(line.split("=")[1]))
            elif "present_unix=" in line:
                m = PRESENT_LINE.search(line)
                self.presents.append((float(m[1]), m[2]))
            m = STAT_LINE.search(line)
            if m:
                self.seconds.append((time.time(), m[1], m[2] == "1", m[3] == "1", int(m[4]),
                                     float(m[5])))

    def cpu_seconds(self):
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime, all threads

    def peak_mb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return 0.0

    def click(self, x, y):
        if self.window is None:
            out = subprocess.run(["xdotool", "search", "--sync", "--name", "Brindlewood"],
                                 capture_output=True, text=True, timeout=10,
                                 env=dict(os.environ, DISPLAY=self.display)).stdout.split()
            self.window = out[0]
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y),
                        "click", "1"], check=True, timeout=10,
                       env=dict(os.environ, DISPLAY=self.display))

    def tap(self, x, y, screen=None, timeout=3.0):
        """A click, and the milliseconds from the press reaching the game to the
        next picture it presents (of `screen`, when the click opens one)."""
        seen = len(self.inputs)
        self.click(x, y)
        start = time.time()
        while time.time() - start < timeout:
            if len(self.inputs) > seen:
                pressed = self.inputs[seen]
                after = [t for t, s in self.presents if t >= pressed and screen in (None, s)]
                if after:
                    return 1000 * (after[0] - pressed)
            time.sleep(0.005)
        raise RuntimeError(f"no picture after the click at ({x}, {y})")

    def key(self, *keys):
        subprocess.run(["xdotool", "key", *keys], check=True, timeout=10,
                       env=dict(os.environ, DISPLAY=self.display))

    def type(self, text):
        subprocess.run(["xdotool", "type", text], check=True,
                       timeout=10, env=dict(os.environ, DISPLAY=self.display))

    def wait_for(self, screen, ad=False, prompt=False, timeout=8.0):
        start = time.time()
        while time.time() - start < timeout:
            if self.seconds and self.seconds[-1][1:4] == (screen, ad, prompt):
                return True
            time.sleep(0.05)
        raise RuntimeError(f"the game did not reach {screen} (ad={ad}, prompt={prompt})")

    def idle(self, seconds):
        """Idle CPU (% of one core) and presents per second over the next seconds."""
        t0, c0 = time.time(), self.cpu_seconds()
        time.sleep(seconds)
        t1, c1 = time.time(), self.cpu_seconds()
        # The game's lines that cover only the window.
        inside = [s for s in self.seconds if t0 + 0.27 < s[0] <= t1 + 0.02]
        ms = sum(s[5] for s in inside)
        presents = 1000 * sum(s[4] for s in inside) / ms if ms else float("nan")
        return 100 * (c1 - c0) / (t1 - t0), presents

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)  # SDL turns it into a quit
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.save_dir, ignore_errors=True)


def to_menu(g):
    g.wait_for("myroom_title")
    time.sleep(0.3)
    g.click(400, 300)
    g.wait_for("myroom_mainmenu")
    time.sleep(1.5)  # the buttons fade in


def continued(binary, display, chapter, taps):
    """Continue from a save at `chapter`, then `taps` taps past its card; the
    milliseconds of Continue (to the chapter's first picture) and of the last tap."""
    g = Game(binary, display, chapter)
    try:
        to_menu(g)
        screen = f"myroom_chapter_{chapter:02}"
        opened = g.tap(*CONTINUE, screen)
        g.wait_for(screen)
        time.sleep(1.0)  # the chapter card stands
        for _ in range(taps - 1):
            g.click(400, 500)
            time.sleep(0.8)
        last = g.tap(400, 500)
        time.sleep(0.5)
        return opened, last, g.peak_mb()
    finally:
        g.stop()


def one_run(binary, display):
    g = Game(binary, display)
    r = {}
    try:
        g.wait_for("myroom_logo")
        r["launch -> first frame (s)"] = g.first_frame - g.launched
        r["logo"] = g.idle(0.9)
        g.wait_for("myroom_title")
        time.sleep(0.3)
        r["title"] = g.idle(3.0)
        g.click(400, 300)
        g.wait_for("myroom_mainmenu")
        menu_opened = time.time()
        time.sleep(1.5)  # the buttons fade in
        r["main menu"] = g.idle(5.0)
        time.sleep(max(0.0, 10.0 - (time.time() - menu_opened)))
        r["peak memory, menu + 10 s idle (MB)"] = g.peak_mb()
        r["tap -> picture: menu button (ms)"] = g.tap(*EXTRAS_FIRST_START, "myroom_extras")
        g.wait_for("myroom_extras")
        g.click(90, 40)  # Back: the ad card covers the menu for 1.5 s
        g.wait_for("myroom_mainmenu", ad=True, timeout=3)
        r["ad card"] = g.idle(0.6)
        g.wait_for("myroom_mainmenu")
        time.sleep(0.5)
        r["tap -> picture: New Game (ms)"] = g.tap(*NEW_GAME, "myroom_chapter_01")
        g.wait_for("myroom_chapter_01")
        time.sleep(1.0)  # the chapter card stands
        new_backdrop = [g.tap(400, 500)]  # past the card, to the first line and its backdrop
        time.sleep(1.2)
        r["chapter line"] = g.idle(4.0)
        g.click(400, 500)
        time.sleep(0.3)
        g.click(460, 200)  # Confirm the look
        time.sleep(0.3)
        g.click(400, 500)
        time.sleep(0.3)
        g.click(400, 500)
        g.wait_for("myroom_chapter_01", prompt=True)
        time.sleep(0.5)
        r["name prompt"] = g.idle(4.0)
        g.type("Sam")
        g.key("Return")
        time.sleep(1.0)
        still = []
        for _ in range(4):  # frames 4 to 7: narration over the same bedroom
            still.append(g.tap(400, 500))
            time.sleep(0.8)
        for _ in range(4):  # Sophia comes in, then the quiz question
            g.click(400, 500)
            time.sleep(0.5)
        g.click(450, 200)  # "So Awesome!"
        time.sleep(1.0)
        g.click(400, 500)  # goodbye on the driveway
        time.sleep(1.0)
        new_backdrop.append(g.tap(400, 500))  # on the road: a new backdrop
        r["tap -> picture: still line (ms)"] = max(still)
        r["tap -> picture: new backdrop (ms)"] = max(new_backdrop)
        peak = g.peak_mb()
    finally:
        g.stop()
    # Chapter 8's card: its first line changes the music; chapter 5's third
    # line starts a quiet track.
    cont, card, peak8 = continued(binary, display, 8, 1)
    cont5, line, peak5 = continued(binary, display, 5, 3)
    r["tap -> picture: Continue (ms)"] = max(cont, cont5)
    r["tap -> picture: card, new track (ms)"] = card
    r["tap -> picture: line, new track (ms)"] = line
    r["peak memory, in a chapter (MB)"] = max(peak, peak8, peak5)
    return r


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary", nargs="?", default="build/brindlewood")
    ap.add_argument("--runs", type=int, default=3)
    args = ap.parse_args()
    missing = [t for t in ("Xvfb", "xdotool") if not shutil.which(t)]
    if missing:
        print(f"windowed measure skipped: {' and '.join(missing)} not installed "
              "(apt-get install xvfb xdotool)")
        return 0
    display = f":{90 + os.getpid() % 100}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        socket = f"/tmp/.X11-unix/X{display[1:]}"
        for _ in range(100):
            if os.path.exists(socket):
                break
            time.sleep(0.05)
        runs = [one_run(os.path.abspath(args.binary), display) for _ in range(args.runs)]
    finally:
        xvfb.terminate()
        xvfb.wait()

    print(f"windowed measure: {args.runs} runs under Xvfb, no GPU (min .. max; taps: the slowest "
          "of each run)")
    for key in runs[0]:
        values = [r[key] for r in runs]
        if isinstance(values[0], tuple):
            cpu = [v[0] for v in values]
            pps = [v[1] for v in values]
            print(f"  {key:<14} idle CPU {min(cpu):5.1f} .. {max(cpu):5.1f} % of a core, "
                  f"presents/s {min(pps):5.1f} .. {max(pps):5.1f}")
        else:
            print(f"  {key:<40} {min(values):7.3f} .. {max(values):7.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
