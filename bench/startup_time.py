#!/usr/bin/env python3
"""Start-up of the app against the floor program, in the same run.

    bench/startup_time.py BUILD [--runs N] [--window] [--first-start] [--instructions]
                                [--baseline OLD_BUILD]

Headless (the default): the app runs `frames 1` and `quit` and the floor draws one frame on a
surface, each timed from its start to its exit. With --window (under xvfb-run -a, or any X
display): each opens a 540 x 960 window and is timed from its start to its first presented
frame, where the preloaded bench/libgunsim_first_present.so ends it. The runs alternate between
the two programs after one warm-up run of each; the app keeps one data folder, as a player's
second start does. Prints the median and quartiles of each and the ratio of the medians; with
--instructions, also the instructions each executes (one run under callgrind). With --baseline,
the app of another build (an earlier commit's) takes its turn in the same runs, with its own data
and cache folders, so a change is weighed against the code it replaced under the same load.
With --first-start, the app's kept pictures are removed before each of its runs, as on a first
start after installing; the rest of its cache (Mesa's compiled shaders) is kept.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time


def app_command(build, window, work, name):
    gunsim = os.path.join(build, "app", "gunsim")
    data = ["--data-dir", os.path.join(work, name, "game")]
    if window:
        return [gunsim, "--size", "540x960"] + data
    script = os.path.join(work, "quit.script")
    with open(script, "w") as f:
        f.write("frames 1\nquit\n")
    return [gunsim, "--headless", "--script", script] + data


def commands(build, window, work, baseline):
    floor = [os.path.join(build, "bench", "gunsim_startup_floor")]
    programs = {"floor": floor + (["--window"] if window else []),
                "app": app_command(build, window, work, "app")}
    if baseline:
        programs["baseline"] = app_command(baseline, window, work, "baseline")
    return programs


def environment(build, window, work, name):
    folder = os.path.join(work, name)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=os.path.join(folder, "data"),
               XDG_STATE_HOME=os.path.join(folder, "state"),
               XDG_CACHE_HOME=os.path.join(folder, "cache"))
    if window:
        env["LD_PRELOAD"] = os.path.join(build, "bench", "libgunsim_first_present.so")
    else:
        env["SDL_VIDEODRIVER"] = "dummy"
    return env


def forget_pictures(env):
    shutil.rmtree(os.path.join(env["XDG_CACHE_HOME"], "vorn", "gunsim", "pictures"),
                  ignore_errors=True)


def timed(command, env):
    start = time.perf_counter()
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        raise SystemExit(f"startup_time: {command[0]} ended with status {done.returncode}")
    return elapsed * 1000


def instructions(command, env, work):
    out = os.path.join(work, "callgrind.out")
    done = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"] + command,
                          env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    found = re.search(r"Collected : (\d+)", done.stderr)
    if not found:
        raise SystemExit(f"startup_time: callgrind gave no count for {command[0]}")
    return int(found.group(1))


def describe(times):
    q1, median, q3 = statistics.quantiles(times, n=4)
    return median, f"median {median:.1f} ms (quartiles {q1:.1f} to {q3:.1f})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--window", action="store_true")
    parser.add_argument("--first-start", action="store_true")
    parser.add_argument("--instructions", action="store_true")
    parser.add_argument("--baseline")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        programs = commands(args.build, args.window, work, args.baseline)
        envs = {name: environment(args.build, args.window, work, name) for name in programs}
        times = {name: [] for name in programs}
        for name, command in programs.items():
            timed(command, envs[name])
        for _ in range(args.runs):
            for name, command in programs.items():
                if args.first_start and name != "floor":
                    forget_pictures(envs[name])
                times[name].append(timed(command, envs[name]))
        mode = "window, to the first presented frame" if args.window else "headless, to exit"
        if args.first_start:
            mode += ", a first start"
        print(f"start-up ({mode}), {args.runs} runs each:")
        medians = {}
        for name in programs:
            medians[name], text = describe(times[name])
            print(f"  {name}: {text}")
        for name in programs:
            if name != "floor":
                print(f"  ratio of the medians, {name}: {medians[name] / medians['floor']:.2f}")
        if args.instructions:
            counts = {name: instructions(command, envs[name], work)
                      for name, command in programs.items()}
            for name in programs:
                print(f"  instructions, {name}: {counts[name] / 1e6:.1f} M,"
                      f" ratio {counts[name] / counts['floor']:.2f}")


if __name__ == "__main__":
    main()
