#!/usr/bin/env python3
"""Where a program's start goes in round trips to the Wine server: every
request its main thread makes from its start until its main window is shown
(what startup_benchmark.py times, up to the map), and, for the requests made
inside a call from the program's own modules, which call made them. Each
request waits for the server process, so on a machine whose processors sleep
between requests their count sets the start's length. Run inside a Wine
session of the build (tools/wine-session.sh); the session's server is
replaced by one that logs, and stopped after:

    python3 host/benchmarks/startup_requests.py BUILD PROGRAM WINDOW_CLASS [top]

PROGRAM is a path (korvo: BUILD/dist/korvo.exe, class KORVO::Mainframe; the
bare program: BUILD/test-bin/bare_window_bench.exe, class BareWindow). The
program's own modules are the native ones in its folder. Prints the count,
the requests by kind, then the calls and call sites that made the most."""

import collections
import os
import re
import subprocess
import sys
import tempfile
import time

# Calls made so often that tracing them would swamp the log; none of them
# goes to the server.
UNTRACED = ("ntdll.RtlEnterCriticalSection;ntdll.RtlLeaveCriticalSection;ntdll.RtlFreeHeap;"
            "ntdll.RtlAllocateHeap;ntdll.RtlGetLastWin32Error;ntdll.RtlSetLastWin32Error;ntdll.memcmp;"
            "ntdll.memmove;kernel32.GetLastError;kernel32.SetLastError;kernel32.TlsGetValue;"
            "kernelbase.TlsGetValue;ucrtbase.isspace;msvcrt.strcmp")
DEBUG_KEY = r"HKCU\Software\Wine\Debug"
# Traced, a start takes many times its usual length, and longer still on a
# loaded machine: the program runs until its window is made, and a little
# on so that it is shown, within the limit.
SHOWING_SECONDS = 3
LIMIT_SECONDS = 600


def wait_for_window(log_path, window_class, program):
    """Follows the log until the program has made a window of the class."""
    made = ('class=L"%s"' % window_class).encode()
    start = time.monotonic()
    tail = b""
    with open(log_path, "rb") as log:
        while time.monotonic() - start < LIMIT_SECONDS and program.poll() is None:
            seen = tail + log.read()
            if made in seen:
                time.sleep(SHOWING_SECONDS)
                return
            tail = seen[-len(made):]
            time.sleep(0.5)


def record(build, program, window_class, log_path):
    """One start of the program with the server's request log and the
    calls' trace in one file, in the order they happened."""
    wine = os.environ.get("KORVO_WINE", "wine")
    subprocess.run([wine, "reg", "add", DEBUG_KEY, "/v", "RelayExclude", "/d", UNTRACED, "/f"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    subprocess.run(["wineserver", "-k"], stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], stderr=subprocess.DEVNULL)
    with open(log_path, "ab") as log:
        server = subprocess.Popen(["wineserver", "-f", "-d1"], stderr=log)
        time.sleep(1)
        env = dict(os.environ, WINEDEBUG="+relay,+loaddll")
        started = subprocess.Popen([os.path.join(build, "wine-run"), program], cwd=os.path.dirname(program),
                                   env=env, stdout=subprocess.DEVNULL, stderr=log)
        wait_for_window(log_path, window_class, started)
        subprocess.run(["wineserver", "-k"], stderr=subprocess.DEVNULL)
        started.wait()
        server.wait()
    subprocess.run([wine, "reg", "delete", DEBUG_KEY, "/v", "RelayExclude", "/f"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def image_field(path, field):
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], capture_output=True, text=True).stdout
    return int(re.search(field + r"\s+([0-9a-f]+)", dump).group(1), 16)


def own_modules(log_lines, folder):
    """(name, load address, image base, size) of the native modules loaded from the folder."""
    modules = []
    for line in log_lines:
        found = re.search(r'Loaded L"([^"]+)" at ([0-9A-F]+): native', line)
        if not found:
            continue
        name = found.group(1).split("\\")[-1]
        path = os.path.join(folder, name)
        if os.path.exists(path) and all(m[0] != name for m in modules):
            modules.append((name, int(found.group(2), 16), image_field(path, "ImageBase"),
                            image_field(path, "SizeOfImage")))
    return modules


def call_site(folder, module, address):
    """The function (with the ones inlined into it) and line of a return address."""
    name, loaded, base, _ = module
    out = subprocess.run(["x86_64-w64-mingw32-addr2line", "-f", "-C", "-i", "-e", os.path.join(folder, name),
                          hex(address - loaded + base)], capture_output=True, text=True).stdout.split("\n")
    functions = [f.split("(")[0] for f in out[0::2] if f]
    return " < ".join(functions), out[1].split("/")[-1] if len(out) > 1 else ""


def analyse(log_path, program, window_class, top):
    lines = open(log_path, errors="replace").read().split("\n")
    folder = os.path.dirname(os.path.abspath(program))
    modules = own_modules(lines, folder)

    def own(address):
        return next((m for m in modules if m[1] <= address < m[1] + m[3]), None)

    thread = next((m.group(1) for m in (re.match(r'^([0-9a-f]{4}): create_window\( .*class=L"%s"'
                                                 % re.escape(window_class), line) for line in lines) if m), None)
    if thread is None:
        sys.exit("no window of class %s was made" % window_class)
    request = re.compile(r"^%s: (\w+)\( (.*)" % thread)
    created = re.compile(r"^%s: create_window\(\) = 0 \{ handle=(\w+)" % thread)
    call = re.compile(r"^%s:Call ([\w.]+)\(.*\) ret=([0-9a-f]+)$" % thread)
    ret = re.compile(r"^%s:Ret  ([\w.]+)\(\)" % thread)
    stack, started, window, expecting = [], False, None, False
    kinds, by_call, by_site = collections.Counter(), collections.Counter(), collections.Counter()
    total = 0
    for line in lines:
        found = call.match(line)
        if found:
            stack.append((found.group(1), int(found.group(2), 16)))
            continue
        found = ret.match(line)
        if found:
            for i in range(len(stack) - 1, -1, -1):
                if stack[i][0] == found.group(1):
                    del stack[i:]
                    break
            continue
        found = created.match(line)
        if found and expecting and window is None:
            window = found.group(1)
        found = request.match(line)
        if not found:
            continue
        kind, arguments = found.groups()
        if kind == "init_process_done":
            started = True
            continue
        if not started:
            continue
        expecting = kind == "create_window" and 'class=L"%s"' % window_class in arguments
        total += 1
        kinds[kind] += 1
        for name, address in reversed(stack):
            module = own(address)
            if module:
                by_call[name] += 1
                by_site[(name, module, address)] += 1
                break
        if kind == "set_window_pos" and window and "handle=%s" % window in arguments and \
                int(re.search(r"swp_flags=(\w+)", arguments).group(1), 16) & 0x40:
            break
    print("requests until the %s window is shown: %d" % (window_class, total))
    print("by kind: " + ", ".join("%s %d" % k for k in kinds.most_common(top)))
    print("made inside calls from %s: %d" % (", ".join(m[0] for m in modules), sum(by_call.values())))
    for name, count in by_call.most_common(top):
        print("%6d %s" % (count, name))
    print("call sites:")
    for (name, module, address), count in by_site.most_common(top):
        function, place = call_site(folder, module, address)
        print("%6d %-34s %s (%s)" % (count, name, function[:110], place))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    build, program, window_class = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    top = int(sys.argv[4]) if len(sys.argv) > 4 else 30
    with tempfile.TemporaryDirectory() as folder:
        log_path = os.path.join(folder, "start.log")
        record(build, program, window_class, log_path)
        analyse(log_path, program, window_class, top)


if __name__ == "__main__":
    main()
