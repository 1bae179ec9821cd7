"""What a screen reader reads of the running monitor, walked over the real accessibility bus (AT-SPI).

  atspi_tree.py window MEMINFO ADDRESS_SPACE ORGANIZATION
      every readout, meter, identification line, the date, the time and the graph by name, role and
      value, against the figures of the fixture MEMINFO (kB) and the address space (bytes) the
      program was limited to; option buttons as radio buttons of one group; no unnamed label.
  atspi_tree.py focus NAME
      the control of that name has the focus.
  atspi_tree.py physical TOTAL
      the physical readouts: total is TOTAL bytes, free and used make it up, and the physical meter
      shows the share used.
  atspi_tree.py menu
      the window's context menu is open in the tree with its items, under the application.
  atspi_tree.py no-menu
      no menu is left in the tree.

Prints what it found and exits 1 on the first difference.
"""
import datetime
import os
import pwd
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

READOUTS = {
    # name: (meminfo field of its figure, or a rule on two others)
    "Free Physical Memory": "MemAvailable",
    "Total Physical Memory": "MemTotal",
    "Used Physical Memory": ("MemTotal", "MemAvailable"),
    "Free Paging Memory": "SwapFree",
    "Total Paging Memory": "SwapTotal",
    "Used Paging Memory": ("SwapTotal", "SwapFree"),
}
OPTIONS = ["Total Memory Load", "Physical Memory Load", "Virtual Memory Load", "Paging Memory Load"]
MENU_ITEMS = ["Live Icon in the Notification Area", "Alert When the Memory Load Stays High", "Alert On",
              "Alert Threshold", "Alert After", "Tell Out-of-Memory Kills", "Memory Details...",
              "Keep the Details History While Hidden"]
# The entries that open a window for another machine and the fleet's.
MENU_ITEMS += ["Watch Another Machine\u2026", "Machines\u2026"]


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def state(node, kind):
    return node.get_state_set().contains(kind)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def text_of(node):
    """What the node's text interface gives; None where it has none."""
    if "Text" not in node.get_interfaces():
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def value_of(node):
    """(current, minimum, maximum) of the node's value interface; None where it has none."""
    if "Value" not in node.get_interfaces():
        return None
    return (Atspi.Value.get_current_value(node), Atspi.Value.get_minimum_value(node),
            Atspi.Value.get_maximum_value(node))


def the_window(seconds=20):
    """The monitor's window on the bus, once it lists its controls; None if it never does."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is None or app.get_name() != "quorvane":
                continue
            # Read afresh every time: what the test asks follows what the program does.
            app.set_cache_mask(Atspi.Cache.NONE)
            for window in children(app):
                if window is not None and window.get_name() == "Quorvane 95 Pro" and window.get_child_count() > 20:
                    return window
        time.sleep(0.2)
    return None


def by_name(window):
    found = {}
    for node, _ in walk(window):
        found.setdefault((node.get_name(), node.get_role()), node)
    return found


def grouped(number):
    return f"{number:,}"


def binary(number):
    # The fixture's figures are whole powers of two: one decimal, as the readouts' tips give them.
    for unit, size in (("TiB", 1 << 40), ("GiB", 1 << 30), ("MiB", 1 << 20), ("KiB", 1 << 10)):
        if number >= size:
            return f"{number / size:.1f} {unit}"
    return f"{number} B"


def check_text(node, name, expected):
    shown = text_of(node)
    if shown != expected:
        fail(f"{name}: text {shown!r} over the bus, expected {expected!r}")
    print(f"ok: {name} = {shown!r}")


def figure_of(node, name):
    """The byte figure a readout's text gives, checked for its form."""
    shown = text_of(node)
    match = re.fullmatch(r"([0-9,]+) bytes = [0-9.]+ (B|KiB|MiB|GiB|TiB)", shown or "")
    if not match:
        fail(f"{name}: text {shown!r} is no byte figure")
    return int(match.group(1).replace(",", ""))


def check_window(meminfo_path, address_space, organization):
    fields = {}
    with open(meminfo_path) as meminfo:
        for line in meminfo:
            key, rest = line.split(":", 1)
            fields[key] = int(rest.split()[0]) * 1024
    window = the_window()
    if window is None:
        fail("the window never appeared on the accessibility bus")
    if window.get_role() != Atspi.Role.FRAME:
        fail(f"the window is a {window.get_role_name()}, not a frame")
    print(f"ok: the window is a {window.get_role_name()} named {window.get_name()!r}")
    nodes = by_name(window)

    def get(name, role):
        node = nodes.get((name, role))
        if node is None:
            fail(f"no {role.value_nick} named {name!r} in the tree")
        return node

    # The readouts whose figures the fixture gives, exactly, as text.
    for name, rule in READOUTS.items():
        figure = fields[rule] if isinstance(rule, str) else fields[rule[0]] - fields[rule[1]]
        check_text(get(name, Atspi.Role.LABEL), name, f"{grouped(figure)} bytes = {binary(figure)}")
    # The virtual ones: the address space the program was limited to (0: not limited, so not known
    # here), of which its own size is used.
    total = figure_of(get("Total Virtual Memory", Atspi.Role.LABEL), "Total Virtual Memory")
    free = figure_of(get("Free Virtual Memory", Atspi.Role.LABEL), "Free Virtual Memory")
    used = figure_of(get("Used Virtual Memory", Atspi.Role.LABEL), "Used Virtual Memory")
    if (address_space and total != address_space) or free + used != total or not 0 < used < total:
        fail(f"virtual figures: total {total}, free {free}, used {used}; the address space is {address_space}")
    print(f"ok: virtual memory: {used} of {total} bytes used")

    # Meters: progress bars whose value is the percent, 0 to 100.
    physical = round((fields["MemTotal"] - fields["MemAvailable"]) * 100 / fields["MemTotal"])
    loads = {"Total Memory Load": physical, "Physical Memory Load": physical,
             "Virtual Memory Load": round(used * 100 / total),
             "Paging Memory Load": round((fields["SwapTotal"] - fields["SwapFree"]) * 100 / fields["SwapTotal"])}
    for name, load in loads.items():
        value = value_of(get(name, Atspi.Role.PROGRESS_BAR))
        if value != (load, 0, 100):
            fail(f"{name}: value (current, min, max) {value}, expected ({load}, 0, 100)")
        print(f"ok: {name}: progress bar at {value[0]:g} %")

    # Identification lines, as the machine gives them.
    user = pwd.getpwuid(os.getuid())
    release = re.match(r"(\d+)\.(\d+)(?:\.(\d+))?", os.uname().release)
    lines = {
        "Registered Owner": user.pw_gecos.split(",")[0] or user.pw_name,
        "Registered Organization": organization,
        "Platform": os.uname().sysname,
        "Build": f"Build:  {int(release.group(3) or 0)}",
        "Version": f"Version:  {int(release.group(1))}.{int(release.group(2)):02d}",
    }
    for name, expected in lines.items():
        check_text(get(name, Atspi.Role.LABEL), name, expected)
    processor = text_of(get("Processor", Atspi.Role.LABEL))
    if not (processor or "").startswith(f"{os.sysconf('SC_NPROCESSORS_ONLN')}  "):
        fail(f"Processor: text {processor!r} does not start with the {os.sysconf('SC_NPROCESSORS_ONLN')} processors")
    print(f"ok: Processor = {processor!r}")

    # The date and the time as the clock shows them: within a few seconds of this one.
    now = datetime.datetime.now()
    near = [now + datetime.timedelta(seconds=s) for s in range(-5, 3)]
    date = text_of(get("Date", Atspi.Role.LABEL))
    clock = text_of(get("Time", Atspi.Role.LABEL))
    if date not in {t.strftime("%m-%d-%y") for t in near}:
        fail(f"Date: text {date!r}, expected about {now:%m-%d-%y}")
    if clock not in {t.strftime("%I:%M:%S %p") for t in near}:
        fail(f"Time: text {clock!r}, expected about {now:%I:%M:%S %p}")
    print(f"ok: Date = {date!r}, Time = {clock!r}")

    # The graph tells its figure from its first step on, a tenth of a second after the start.
    graph = get("Real Time Graph", Atspi.Role.LABEL)
    deadline = time.monotonic() + 5
    while text_of(graph) is None and time.monotonic() < deadline:
        time.sleep(0.1)
    check_text(graph, "Real Time Graph", f"Total Memory Load: {physical} %")
    check_text(get("Scan Rate in Seconds", Atspi.Role.TEXT), "scan-rate box", "60")
    if value_of(get("Scan Rate in Seconds", Atspi.Role.SCROLL_BAR)) != (60, 1, 60):
        fail("the scan-rate bar does not stand at 60 of 1 to 60")

    # The graph's option buttons: radio buttons of one group, the first one chosen.
    radios = [node for node, _ in walk(window) if node.get_role() == Atspi.Role.RADIO_BUTTON]
    if [r.get_name() for r in radios] != OPTIONS:
        fail(f"radio buttons {[r.get_name() for r in radios]}, expected {OPTIONS}")
    parents = {r.get_parent().get_name() for r in radios}
    if parents != {"Real Time Graph"} or len({r.get_index_in_parent() for r in radios}) != 4:
        fail(f"the radio buttons are not one group: parents {parents}")
    if [state(r, Atspi.StateType.CHECKED) for r in radios] != [True, False, False, False]:
        fail("the chosen radio button is not the first one alone")
    if any(node.get_role() == Atspi.Role.CHECK_BOX and node.get_name() in OPTIONS for node, _ in walk(window)):
        fail("an option button is still a check box")
    print("ok: four radio buttons in the group 'Real Time Graph', the first chosen")

    # Nothing unnamed, and nothing hidden, for the reader to stumble over.
    for node, depth in walk(window):
        if node.get_role() in (Atspi.Role.LABEL, Atspi.Role.PUSH_BUTTON, Atspi.Role.PROGRESS_BAR) and not node.get_name():
            fail(f"an unnamed {node.get_role_name()} at depth {depth}")
        if not state(node, Atspi.StateType.VISIBLE):
            fail(f"a hidden {node.get_role_name()} {node.get_name()!r} is in the tree")
    print(f"ok: {sum(1 for _ in walk(window))} nodes, every label named, none hidden")


def open_menu(window):
    for node in children(window.get_parent()):
        if node is not None and node.get_role() in (Atspi.Role.POPUP_MENU, Atspi.Role.MENU):
            return node
    return None


def check_focus(name):
    window = the_window()
    if window is None:
        fail("the window never appeared on the accessibility bus")
    deadline = time.monotonic() + 5
    while True:
        holders = [node.get_name() for node, _ in walk(window) if state(node, Atspi.StateType.FOCUSED)]
        if name in holders:
            break
        if time.monotonic() > deadline:
            fail(f"the focus is on {holders}, not on {name!r}")
        time.sleep(0.1)
    print(f"ok: the focus is on {name!r}")


def check_menu():
    window = the_window()
    if window is None:
        fail("the window never appeared on the accessibility bus")
    deadline = time.monotonic() + 10
    menu = open_menu(window)
    while menu is None and time.monotonic() < deadline:
        time.sleep(0.1)
        menu = open_menu(window)
    if menu is None:
        fail("no context menu in the tree")
    items = [item.get_name() for item in children(menu) if item.get_role() == Atspi.Role.MENU_ITEM]
    if items != MENU_ITEMS:
        fail(f"the menu's items are {items}, expected {MENU_ITEMS}")
    if menu.get_parent().get_role() != Atspi.Role.APPLICATION or menu.get_index_in_parent() < 0:
        fail(f"the menu's parent is {menu.get_parent().get_role_name()}, not the application that lists it")
    print(f"ok: the context menu is in the tree with {items}")


def check_no_menu():
    window = the_window()
    deadline = time.monotonic() + 10
    while window is not None and open_menu(window) is not None and time.monotonic() < deadline:
        time.sleep(0.1)
    if window is None or open_menu(window) is not None:
        fail("the context menu stays in the tree after it closed")
    print("ok: no menu left in the tree")


def check_physical(expected_total):
    window = the_window()
    if window is None:
        fail("the window never appeared on the accessibility bus")
    nodes = by_name(window)
    figures = {}
    for name in ("Total Physical Memory", "Free Physical Memory", "Used Physical Memory"):
        node = nodes.get((name, Atspi.Role.LABEL))
        if node is None:
            fail(f"no label named {name!r} in the tree")
        figures[name] = figure_of(node, name)
    total, free, used = (figures["Total Physical Memory"], figures["Free Physical Memory"],
                         figures["Used Physical Memory"])
    if total != expected_total or free + used != total or not 0 < used <= total:
        fail(f"physical figures: total {total}, free {free}, used {used}; expected a total of {expected_total}")
    print(f"ok: physical memory: {used} of {total} bytes used")
    meter = nodes.get(("Physical Memory Load", Atspi.Role.PROGRESS_BAR))
    load = round(used * 100 / total)
    if meter is None or value_of(meter) != (load, 0, 100):
        fail(f"Physical Memory Load: {value_of(meter) if meter else None}, expected ({load}, 0, 100)")
    print(f"ok: Physical Memory Load at {load} %")


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "window" and len(sys.argv) == 5:
        check_window(sys.argv[2], int(sys.argv[3]), sys.argv[4])
    elif command == "physical" and len(sys.argv) == 3:
        check_physical(int(sys.argv[2]))
    elif command == "focus" and len(sys.argv) == 3:
        check_focus(sys.argv[2])
    elif command == "menu":
        check_menu()
    elif command == "no-menu":
        check_no_menu()
    else:
        print(__doc__)
        sys.exit(2)


main()
