"""What the accessibility-bus checks share: the bus's library, failing with a message, and walking a tree."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)
