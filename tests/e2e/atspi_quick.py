"""What a screen reader reads of the Qt Quick scene quick/accessible_scene.qml, over AT-SPI.

The readout, a label named "12:34"; the board, a label named by its text; the meter, a progress bar
described by its figure. Prints what it found and exits 1 on the first difference.
"""
import time

from atspi_common import Atspi, children, fail, walk

READOUT_TEXT = "12:34"
BOARD_TEXT = "Quorvane in Qt Quick"


def the_items(seconds=30):
    """The scene's readout, board and meter, once the program lists them; exits when it never does."""
    deadline = time.monotonic() + seconds
    seen = []
    while time.monotonic() < deadline:
        seen = []
        for app in children(Atspi.get_desktop(0)):
            seen.append("app %r: %s" % (app.get_name() if app else None,
                                        [(n.get_role_name(), n.get_name()) for n in walk(app)] if app else []))
            if app is None or "qml" not in (app.get_name() or "").lower():
                continue
            app.set_cache_mask(Atspi.Cache.NONE)
            labels = [n for n in walk(app) if n.get_role() == Atspi.Role.LABEL]
            readout = [n for n in labels if n.get_name() == READOUT_TEXT]
            board = [n for n in labels if n.get_name() == BOARD_TEXT]
            meters = [n for n in walk(app) if n.get_role() == Atspi.Role.PROGRESS_BAR]
            if readout and board and meters:
                return readout[0], board[0], meters[0]
        time.sleep(0.2)
    fail("no label %r, label %r and progress bar in the scene within %d s; the bus showed:\n%s" %
         (READOUT_TEXT, BOARD_TEXT, seconds, "\n".join(seen)))


def main():
    readout, board, meter = the_items()
    print("readout: role %s, name %r" % (readout.get_role_name(), readout.get_name()))
    print("board: role %s, name %r" % (board.get_role_name(), board.get_name()))
    print("meter: role %s, description %r" % (meter.get_role_name(), meter.get_description()))
    if meter.get_description() != "40%":
        fail("the meter is described as %r, not 40%%" % meter.get_description())
    print("ok: the readout, the board and the meter read as a label, a label and a progress bar")


main()
