#!/usr/bin/env python3
"""No operating-system header in the runtime, the probes or the widgets.

Only the Linux back end (runtime/linux) and the desktop services (runtime/qt_desktop: signals,
sockets, the X connection) may include the system's own interfaces. The script compiles every
other source of those folders as the build does (from the build's compile_commands.json), with -H,
which prints the tree of headers each file includes, and fails on an OS header that a file of the
project includes itself or through a header of the project (what the C++ library includes for its
own use does not count).

Usage: scripts/os-headers.py BUILD_DIR/compile_commands.json [SOURCE_ROOT]
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

CHECKED = ("runtime/pixels/", "runtime/forms/", "runtime/winapi/", "runtime/qt/", "runtime/qt_network/", "memory/",
           "remote/", "probes/", "widgets/", "quick/")
OS_HEADER = re.compile(
    r"/(unistd|fcntl|dirent|pwd|grp|poll|dlfcn|termios|pthread|sched|spawn|netdb|langinfo|glob|fnmatch|"
    r"syslog|mntent|ftw|semaphore|utmp|ifaddrs)\.h$|/(sys|netinet|arpa|linux|asm|xcb|X11)/[^/]+\.h$")


def os_headers_of(entry, root):
    """The OS headers a project file pulls in, each with the project file that includes it."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a == "-c":
            continue
        out.append(a)
    result = subprocess.run(out + ["-fsyntax-only", "-H"], cwd=entry["directory"], capture_output=True,
                            text=True)
    found = []
    stack = [os.path.normpath(os.path.join(entry["directory"], entry["file"]))]
    for line in result.stderr.splitlines():
        m = re.match(r"^(\.+) (.+)$", line)
        if not m:
            continue
        depth = len(m.group(1))
        header = os.path.normpath(os.path.join(entry["directory"], m.group(2)))
        del stack[depth:]
        parent = stack[-1]
        if parent.startswith(root + os.sep) and not header.startswith(root + os.sep) and OS_HEADER.search(header):
            found.append((os.path.relpath(parent, root), header))
        stack.append(header)
    return result.returncode, found


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    commands = json.load(open(argv[0]))
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    entries = []
    for entry in commands:
        path = os.path.relpath(os.path.normpath(os.path.join(entry["directory"], entry["file"])), root)
        if path.startswith(CHECKED):
            entries.append(entry)
    if not entries:
        print("no source of the checked folders in", argv[0])
        return 1
    bad = set()
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for entry, (rc, found) in zip(entries, pool.map(lambda e: os_headers_of(e, root), entries)):
            if rc != 0:
                failed.append(entry["file"])
            bad.update(found)
    for f in failed:
        print("does not compile:", f)
    for includer, header in sorted(bad):
        print(f"OS header: {includer} includes {header}")
    if failed or bad:
        return 1
    print(f"{len(entries)} sources of the runtime, probes and widgets include no OS header")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
