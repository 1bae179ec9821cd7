"""What a screen reader reads of the gallery's page of Qt widgets, over the accessibility bus (AT-SPI).

The readout shows the time of day (its name is checked by its form, hh:mm:ss, never by its value);
the board, a label named by its text; the meter, a progress bar from 0 to 100 at the page's 40. Prints what it found and exits 1 on the first difference.
"""
import re
import time

from atspi_common import Atspi, children, fail, walk

BOARD_TEXT = "Qt-native widgets in a QVBoxLayout"


def the_widgets(seconds=30):
    """The page's readout, board and meter, once the gallery lists them; exits when it never does."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in children(Atspi.get_desktop(0)):
            if app is None or "gallery" not in (app.get_name() or ""):
                continue
            app.set_cache_mask(Atspi.Cache.NONE)
            labels = [n for n in walk(app) if n.get_role() == Atspi.Role.LABEL]
            board = [n for n in labels if n.get_name() == BOARD_TEXT]
            clock = [n for n in labels if re.fullmatch(r"\d\d:\d\d:\d\d", n.get_name() or "")]
            meters = [n for n in walk(app) if n.get_role() == Atspi.Role.PROGRESS_BAR]
            if board and clock and meters:
                return clock[0], board[0], meters[0]
        time.sleep(0.2)
    fail("no readout named by a time, board named %r and progress bar in the gallery within %d s" %
         (BOARD_TEXT, seconds))


def main():
    clock, board, meter = the_widgets()
    print("readout: role %s, name %r" % (clock.get_role_name(), clock.get_name()))
    print("board: role %s, name %r" % (board.get_role_name(), board.get_name()))
    if "Value" not in meter.get_interfaces():
        fail("the meter has no value interface")
    value = (Atspi.Value.get_current_value(meter), Atspi.Value.get_minimum_value(meter),
             Atspi.Value.get_maximum_value(meter))
    print("meter: role %s, value %s" % (meter.get_role_name(), value))
    if value != (40.0, 0.0, 100.0):
        fail("the meter reads %s, not 40 of 0 to 100" % (value,))
    print("ok: the readout, the board and the meter read as a label, a label and a progress bar")


main()
