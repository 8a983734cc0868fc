#!/usr/bin/env python3
"""korvo's start-up against a bare Win32 window program, side by side under
the same Wine: the time from starting each until its first window is mapped
on the X display, the processor time its process spent until then (what the
machine's other load does not stretch), and the process's peak resident
memory over its start and its first second of idling. Run inside a Wine
session of the build (tools/wine-session.sh):

    python3 host/benchmarks/startup_benchmark.py BUILD [RUNS]

korvo starts in dist/ with every plug-in, as a user starts it. Prints each
run and the medians, and the ratios against the goals (3x the time, 3x
the memory)."""

import contextlib
import ctypes
import ctypes.util
import os
import select
import statistics
import subprocess
import sys
import time

WINDOW_LIMIT_SECONDS = 60
IDLE_SECONDS = 1.0


class MapWatcher:
    """Sees top-level windows mapped on the display as the X server maps
    them: no polling that would share the processor with the program timed,
    or round its time up to the next poll."""

    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
    MAP_NOTIFY = 19
    XA_CARDINAL = 6

    class Event(ctypes.Structure):
        # The head of XMapEvent; the union XEvent is 24 longs.
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                    ("rest", ctypes.c_long * 18)]

    def __init__(self):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x11.XPending.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the X display %s" % os.environ.get("DISPLAY", ""))
        x11.XSelectInput(self.display, x11.XDefaultRootWindow(self.display), self.SUBSTRUCTURE_NOTIFY_MASK)
        x11.XSync(self.display, 0)
        self.pid_atom = x11.XInternAtom(self.display, b"_NET_WM_PID", 0)

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def window_pid(self, window):
        kind, unit = ctypes.c_ulong(), ctypes.c_int()
        count, left, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        self.x11.XGetWindowProperty(self.display, window, self.pid_atom, 0, 1, 0, self.XA_CARDINAL,
                                    ctypes.byref(kind), ctypes.byref(unit), ctypes.byref(count),
                                    ctypes.byref(left), ctypes.byref(data))
        if not data.value:
            return None
        pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if count.value == 1 else None
        self.x11.XFree(data)
        return pid

    def wait_for_window_of(self, process, start):
        """The perf_counter time at which a window of the process, or of a
        process it started, was mapped, and the id of the process whose
        window it is."""
        event = self.Event()
        while True:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, ctypes.byref(event))
                if event.type != self.MAP_NOTIFY:
                    continue
                mapped = time.perf_counter()
                owner = self.window_pid(event.window)
                if owner is not None and owner in process_tree(process.pid):
                    return mapped, owner
            if process.poll() is not None:
                raise RuntimeError("%s ended before it showed a window" % process.args[-1])
            if time.perf_counter() - start > WINDOW_LIMIT_SECONDS:
                raise RuntimeError("%s showed no window" % process.args[-1])
            select.select([self.x11.XConnectionNumber(self.display)], [], [], 0.5)


def process_tree(root):
    """The process and every process below it."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    parents[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                pass
    tree = {root}
    grown = True
    while grown:
        grown = False
        for pid, parent in parents.items():
            if parent in tree and pid not in tree:
                tree.add(pid)
                grown = True
    return tree


def peak_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM for process %d" % pid)


def cpu_seconds(pid):
    """User and system time of all the process's threads so far."""
    with open("/proc/%d/stat" % pid) as stat:
        # The command name may hold blanks; the fields after it do not.
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


@contextlib.contextmanager
def mapped_program(wine_run, program, folder):
    """Starts the program, waits for its first mapped window and yields
    (seconds to it, the program's process id); ends the program after."""
    watcher = MapWatcher()
    start = time.perf_counter()
    # wine-run starts the Wine loader as a child of its own: the loader is
    # the program's process, names itself on its windows and is measured.
    process = subprocess.Popen([wine_run, program], cwd=folder, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped, program_process = watcher.wait_for_window_of(process, start)
        yield mapped - start, program_process
    finally:
        watcher.close()
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def measure(wine_run, program, folder):
    """(seconds to the first mapped window, processor seconds until then,
    peak KiB) of one start."""
    with mapped_program(wine_run, program, folder) as (to_window, program_process):
        cpu = cpu_seconds(program_process)
        time.sleep(IDLE_SECONDS)
        return to_window, cpu, peak_kib(program_process)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    wine_run = os.path.join(build, "wine-run")
    programs = [
        ("bare", os.path.join(build, "test-bin", "bare_window_bench.exe"), os.path.join(build, "test-bin")),
        ("korvo", os.path.join(build, "dist", "korvo.exe"), os.path.join(build, "dist")),
    ]
    # One start of each first: the prefix and the file cache warm up.
    for _, program, folder in programs:
        measure(wine_run, program, folder)
    results = {name: [] for name, _, _ in programs}
    for run in range(1, runs + 1):
        line = ["run %d:" % run]
        for name, program, folder in programs:
            seconds, cpu, kib = measure(wine_run, program, folder)
            results[name].append((seconds, cpu, kib))
            line.append("%s_seconds %.3f %s_cpu_seconds %.2f %s_peak_mib %.1f"
                        % (name, seconds, name, cpu, name, kib / 1024.0))
        print(" ".join(line), flush=True)
    medians = {}
    for name, values in results.items():
        medians[name] = [statistics.median(v[i] for v in values) for i in range(3)]
        print("median %s_seconds %.3f %s_cpu_seconds %.2f %s_peak_mib %.1f"
              % (name, medians[name][0], name, medians[name][1], name, medians[name][2] / 1024.0))
    print("startup_ratio %.2f (goal: 3 or less)" % (medians["korvo"][0] / medians["bare"][0]))
    print("startup_cpu_ratio %.2f" % (medians["korvo"][1] / medians["bare"][1]))
    print("peak_memory_ratio %.2f (goal: 3 or less)" % (medians["korvo"][2] / medians["bare"][2]))


if __name__ == "__main__":
    main()
