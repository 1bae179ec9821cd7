#!/usr/bin/env python3
"""The include graph of the source tree by layer.

Every source folder is one layer; LAYERS lists them from the bottom up, each with the layers it may
include. The script reads each file's quoted includes, resolves them to the folder they name, and
prints the graph: for each layer, how many includes point at each layer it uses. An include of a
layer that is not among those it may use (a lower layer reaching into a higher one, or a layer
reaching past what its CMake target links) is listed, and the exit status is 1.

Usage: scripts/layer-includes.py [--quiet] [SOURCE_ROOT]
"""
import os
import re
import sys

# folder: the folders its files may include, besides its own. Mirrors the target_link_libraries of
# each folder's target.
LAYERS = {
    "runtime/pixels": [],
    "runtime/forms": ["runtime/pixels"],
    "memory": [],
    "runtime/linux": ["runtime/pixels", "runtime/forms", "memory"],
    "runtime/winapi": ["runtime/pixels", "runtime/forms", "runtime/linux", "memory"],
    "runtime/qt": ["runtime/pixels", "runtime/forms"],
    "runtime/qt_desktop": ["runtime/pixels", "runtime/forms", "runtime/qt"],
    "runtime/qt_network": ["runtime/pixels", "runtime/forms"],
    "remote": ["runtime/pixels", "runtime/forms", "memory"],
    "runtime/qt_secrets": ["runtime/pixels", "runtime/linux", "runtime/forms", "memory"],
    "runtime/qt_fleet": ["runtime/pixels", "runtime/forms", "runtime/linux", "runtime/qt_network", "runtime/qt_secrets",
                         "remote", "memory"],
    "probes": ["runtime/pixels", "runtime/forms", "runtime/linux", "runtime/winapi", "memory"],
    "widgets/lcd": ["runtime/pixels", "runtime/forms", "runtime/linux", "runtime/winapi", "widgets"],
    "widgets/effects3d": ["runtime/pixels", "runtime/forms", "runtime/linux", "runtime/winapi", "widgets"],
    "widgets/electronic_display": ["runtime/pixels", "runtime/forms", "runtime/linux", "runtime/winapi",
                                   "widgets"],
    "widgets": ["runtime/pixels", "runtime/forms", "runtime/linux", "runtime/winapi", "runtime/qt",
                "widgets/lcd", "widgets/effects3d", "widgets/electronic_display", "widgets/qt"],
    "widgets/qt": ["runtime/pixels", "runtime/forms", "runtime/linux", "runtime/winapi", "runtime/qt",
                   "widgets/lcd", "widgets/effects3d", "widgets/electronic_display", "widgets"],
    "widgets/qt/designer": ["runtime/pixels", "runtime/forms", "runtime/qt", "widgets/qt", "widgets"],
    "quick": ["runtime/pixels", "runtime/forms", "runtime/qt", "widgets/lcd", "widgets/effects3d",
              "widgets/electronic_display", "widgets/qt"],
    "app": ["runtime/pixels", "runtime/forms", "runtime/linux", "runtime/winapi", "runtime/qt",
            "runtime/qt_desktop", "runtime/qt_network", "remote", "runtime/qt_fleet", "runtime/qt_secrets", "memory",
            "probes", "widgets/lcd", "widgets/effects3d",
            "widgets/electronic_display"],
    "gallery": ["runtime/pixels", "runtime/forms", "runtime/linux", "runtime/winapi", "runtime/qt",
                "runtime/qt_desktop", "widgets/lcd", "widgets/effects3d", "widgets/electronic_display",
                "widgets/qt", "widgets"],
}
SOURCE_ENDINGS = (".cpp", ".h")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    """The deepest layer folder that holds path, or None outside every layer."""
    best = None
    for layer in LAYERS:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def resolve(root, includer, name):
    """The file an include names: beside the includer first, then from the source root."""
    for candidate in (os.path.join(os.path.dirname(includer), name), name):
        candidate = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def main(argv):
    quiet = "--quiet" in argv
    args = [a for a in argv if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    counts = {}
    back = []
    for layer in LAYERS:
        folder = os.path.join(root, layer)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            path = os.path.join(layer, name)
            if not name.endswith(SOURCE_ENDINGS) or layer_of(path) != layer:
                continue
            with open(os.path.join(root, path), encoding="utf-8") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                target = resolve(root, path, included)
                if target is None:
                    continue  # a generated file (a .moc) or a header of a dependency outside the tree
                to = layer_of(target)
                if to is None or to == layer:
                    continue
                counts[(layer, to)] = counts.get((layer, to), 0) + 1
                if to not in LAYERS[layer]:
                    back.append(f"{path} includes {target} ({layer} may not use {to})")
    if not quiet:
        print("includes between layers (from -> to: count)")
        for (src, dst), n in sorted(counts.items()):
            print(f"  {src} -> {dst}: {n}")
    for line in back:
        print("NOT ALLOWED:", line)
    if back:
        return 1
    if not quiet:
        print("no include points up or past a layer's links")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
