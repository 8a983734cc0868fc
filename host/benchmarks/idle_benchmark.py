#!/usr/bin/env python3
"""korvo idling against a bare Win32 window program under the same Wine: the
processor time each program's process spends over a stretch in which nobody
touches it, once its window is mapped and its start has settled, to the
nanosecond as the scheduler counts it (the clock-tick counts of /proc/PID/stat
are 10 ms steps, more than a bare program spends). Run inside a
Wine session of the build (tools/wine-session.sh):

    python3 host/benchmarks/idle_benchmark.py BUILD [SECONDS] [RUNS]

korvo starts in dist/ with every plug-in, as startup_benchmark.py starts it.
Prints each run, the medians and korvo's ratio against the goal (2x)."""

import os
import statistics
import sys
import time

from startup_benchmark import mapped_program

SETTLE_SECONDS = 5.0


def cpu_seconds(pid):
    """Processor time the process's threads have run so far. A thread that
    ended has taken its time with it: none ends while a program idles."""
    total = 0
    for thread in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, thread)) as schedstat:
                total += int(schedstat.read().split()[0])
        except OSError:
            pass
    return total / 1e9


def idle_cpu(wine_run, program, folder, seconds):
    """Processor seconds the program's process spent over SECONDS of idling."""
    with mapped_program(wine_run, program, folder) as (_, program_process):
        time.sleep(SETTLE_SECONDS)
        before = cpu_seconds(program_process)
        time.sleep(seconds)
        return cpu_seconds(program_process) - before


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 30.0
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    wine_run = os.path.join(build, "wine-run")
    programs = [
        ("bare", os.path.join(build, "test-bin", "bare_window_bench.exe"), os.path.join(build, "test-bin")),
        ("korvo", os.path.join(build, "dist", "korvo.exe"), os.path.join(build, "dist")),
    ]
    results = {name: [] for name, _, _ in programs}
    for run in range(1, runs + 1):
        line = ["run %d:" % run]
        for name, program, folder in programs:
            cpu = idle_cpu(wine_run, program, folder, seconds)
            results[name].append(cpu)
            line.append("%s_idle_cpu_seconds %.4f" % (name, cpu))
        print(" ".join(line), flush=True)
    medians = {name: statistics.median(values) for name, values in results.items()}
    for name, median in medians.items():
        print("median %s_idle_cpu_seconds %.4f over %.0f s" % (name, median, seconds))
    if medians["bare"] > 0:
        print("idle_cpu_ratio %.2f (goal: 2 or less)" % (medians["korvo"] / medians["bare"]))
    else:
        print("idle_cpu_ratio unknown: the bare program ran for no measurable time")


if __name__ == "__main__":
    main()
