#!/usr/bin/env python3
"""Remakes every picture, sound, font copy and material under resources/.

Usage: python3 tools/assets/build_all.py [GROUP ...] [--jobs N]
Without a group every group is built; groups are the generator modules listed below.
"""
import argparse
import importlib
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

GROUPS = ["fonts", "materials", "ui", "story", "screens", "fight", "cards", "action", "sounds"]


def run(group, index):
    module = importlib.import_module(group)
    fn, args = module.jobs()[index]
    fn(*args)
    return "%s:%s" % (group, args[0] if args else fn.__name__)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("groups", nargs="*", help="groups to build, from: %s (default: all)" % ", ".join(GROUPS))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    options = parser.parse_args()
    groups = options.groups or GROUPS
    unknown = sorted(set(groups) - set(GROUPS))
    if unknown:
        parser.error("unknown group: %s" % ", ".join(unknown))
    tasks = [(g, i) for g in groups for i in range(len(importlib.import_module(g).jobs()))]
    start = time.time()
    failed = 0
    with ProcessPoolExecutor(max_workers=options.jobs) as pool:
        futures = [(task, pool.submit(run, *task)) for task in tasks]
        for task, future in futures:
            try:
                future.result()
            except (Exception, SystemExit) as error:  # report every failed file, then fail the build
                failed += 1
                print("failed %s #%d: %s" % (task[0], task[1], error), file=sys.stderr)
    print("%d files made, %d failed, in %.1f s" % (len(tasks) - failed, failed, time.time() - start))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
