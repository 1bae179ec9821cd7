"""What a screen reader reads of the monitor's Memory Details window, over the real accessibility bus.

  atspi_details.py menu-steps ITEM
      prints how many Down keys choose ITEM in the open context menu (separators are passed over).
  atspi_details.py window MEMINFO PRESSURE
      the window's figures by name, role and value, against the fixture MEMINFO (kB) and the fixture
      pressure file PRESSURE ("-": the kernel has none, and the window must say so).
  atspi_details.py focus NAME
      the figure of that name in the details window has the keyboard's focus.

Prints what it found and exits 1 on the first difference.
"""
import re
import sys
import time

from atspi_common import Atspi, children, fail, walk

TITLE = "Memory Details"


def text_of(node):
    if "Text" not in node.get_interfaces():
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def the_app(seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in children(Atspi.get_desktop(0)):
            if app is not None and app.get_name() == "quorvane":
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        time.sleep(0.2)
    fail("the monitor never appeared on the accessibility bus")


def the_window(seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for window in children(the_app()):
            if window is not None and window.get_name() == TITLE and window.get_child_count() > 20:
                return window
        time.sleep(0.2)
    fail(f"no window {TITLE!r} on the accessibility bus")


def menu_steps(item):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for node in children(the_app()):
            if node is not None and node.get_role() in (Atspi.Role.POPUP_MENU, Atspi.Role.MENU):
                items = [i.get_name() for i in children(node) if i.get_role() == Atspi.Role.MENU_ITEM]
                if item not in items:
                    fail(f"no item {item!r} in the menu {items}")
                print(items.index(item) + 1)
                return
        time.sleep(0.1)
    fail("no context menu in the tree")


def grouped(number):
    return f"{number:,}"


def binary(number):
    # As the window's tips give amounts: one decimal below 100 of a unit, whole numbers from there.
    for unit, size in (("TiB", 1 << 40), ("GiB", 1 << 30), ("MiB", 1 << 20), ("KiB", 1 << 10)):
        if number >= size:
            scaled = number / size
            return f"{scaled:.1f} {unit}" if scaled < 100 else f"{round(scaled)} {unit}"
    return f"{number} B"


def figure(number):
    return f"{grouped(number)} bytes = {binary(number)}"


def check_window(meminfo_path, pressure_path):
    kb = {}
    with open(meminfo_path) as meminfo:
        for line in meminfo:
            key, rest = line.split(":", 1)
            kb[key] = int(rest.split()[0]) * 1024
    window = the_window()
    print(f"ok: the window {window.get_name()!r} is a {window.get_role_name()}")
    nodes = {}
    for node in walk(window):
        nodes.setdefault(node.get_name(), node)

    def get(name, role):
        node = nodes.get(name)
        if node is None or node.get_role() != role:
            fail(f"no {role.value_nick} named {name!r}: {sorted(n for n in nodes if n)}")
        return node

    def check(name, role, expected):
        shown = text_of(get(name, role))
        ok = expected.fullmatch(shown or "") if isinstance(expected, re.Pattern) else shown == expected
        if not ok:
            fail(f"{name}: {shown!r} over the bus, expected {expected if isinstance(expected, str) else expected.pattern!r}")
        print(f"ok: {name} = {shown!r}")

    def described(node, expected):
        if node.get_description() != expected:
            fail(f"{node.get_name()}: described as {node.get_description()!r}, expected {expected!r}")
        print(f"ok: {node.get_name()} is described as {expected!r}")

    # The breakdown of the fixture's physical memory: the parts stack to the total.
    reclaimable = kb["Buffers"] + kb["Cached"] - kb["Shmem"] + kb["SReclaimable"]
    kernel = kb["SUnreclaim"] + kb["PageTables"] + kb["KernelStack"]
    applications = kb["MemTotal"] - kb["MemFree"] - reclaimable - kb["Shmem"] - kernel
    readouts = {
        "Applications": applications,
        "Cache and Buffers": reclaimable,
        "Shared and Tmpfs": kb["Shmem"],
        "Kernel": kernel,
        "Free": kb["MemFree"],
        "Used": kb["MemTotal"] - kb["MemAvailable"],
        "Committed": kb["Committed_AS"],
        "Commit Limit": kb["CommitLimit"],
    }
    for name, number in readouts.items():
        check(name, Atspi.Role.LABEL, figure(number))
    check("Physical Memory", Atspi.Role.LABEL,
          f"Applications {binary(applications)}, kernel {binary(kernel)}, shared {binary(kb['Shmem'])}, "
          f"cache and buffers {binary(reclaimable)}, free {binary(kb['MemFree'])} of {binary(kb['MemTotal'])}")
    commit = round(kb["Committed_AS"] * 100 / kb["CommitLimit"])
    meter = get("Commit Charge of Its Limit", Atspi.Role.PROGRESS_BAR)
    if Atspi.Value.get_current_value(meter) != commit:
        fail(f"the commit meter stands at {Atspi.Value.get_current_value(meter)}, expected {commit}")
    print(f"ok: the commit meter is a progress bar at {commit} %")

    # Pressure, as the fixture's file gives it, or words where the kernel has none.
    some = get("Pressure, Some Stalled, 10 s", Atspi.Role.PROGRESS_BAR)
    events = get("Events", Atspi.Role.LABEL)
    # A meter's words are its description (its tip), its figure the value.
    if pressure_path == "-":
        described(some, "Pressure figures are not available on this kernel")
    else:
        with open(pressure_path) as pressure:
            avg10 = float(re.search(r"^some avg10=([0-9.]+)", pressure.read(), re.M).group(1))
        described(some, f"Some tasks stalled on memory {avg10:.2f} % of the last 10 seconds")
        if Atspi.Value.get_current_value(some) != avg10:
            fail(f"the pressure meter stands at {Atspi.Value.get_current_value(some)}, expected {avg10}")
        # A pressure of a tenth or more is an episode, on the board from the first refresh.
        if avg10 >= 10:
            expected = re.compile(r"\d\d:\d\d:\d\d Memory pressure: Some tasks stalled on memory "
                                  + re.escape(f"{avg10:.2f}") + r" % of the last 10 seconds(\n.*)*")
            check("Events", Atspi.Role.LABEL, expected)
    # Figures the machine decides: of their form, a byte figure or words.
    byte_figure = re.compile(r"[0-9,]+ bytes = [0-9.]+ (B|KiB|MiB|GiB|TiB)|[A-Z][a-z].*")
    for name in ("Disk Swap Used", "Zram Original Data", "Zswap Pool", "Cgroup Usage", "Tightest Limit"):
        check(name, Atspi.Role.LABEL, byte_figure)
    check("Process 1", Atspi.Role.LABEL, re.compile(r".+ \(\d+( processes)?\): resident [0-9.]+ (B|KiB|MiB|GiB)(, .*)?"))
    print(f"ok: events read {text_of(events)!r}")


def check_focus(name):
    deadline = time.monotonic() + 5
    while True:
        holders = [n.get_name() for n in walk(the_window()) if n.get_state_set().contains(Atspi.StateType.FOCUSED)]
        if name in holders:
            break
        if time.monotonic() > deadline:
            fail(f"the focus is on {holders}, not on {name!r}")
        time.sleep(0.1)
    print(f"ok: the focus is on {name!r}")


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "menu-steps" and len(sys.argv) == 3:
        menu_steps(sys.argv[2])
    elif command == "window" and len(sys.argv) == 4:
        check_window(sys.argv[2], sys.argv[3])
    elif command == "focus" and len(sys.argv) == 3:
        check_focus(sys.argv[2])
    else:
        print(__doc__)
        sys.exit(2)


main()
