#!/usr/bin/python3
"""Checks the includes of the product: a folder includes only folders below it, no file includes itself through
others, and only the platform layer and the COM server know which operating system they are built for."""

import graphlib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# From the bottom up.
LAYERS = [
    "libs/platform",
    "libs/TRovCore/api",
    "libs/TRovCore/loader",
    "libs/TRovMetaApi",
    "libs/host",
    "libs/model",
    "libs/model3d",
    "libs/TRovCadSystem",
    "libs/TRovCadWin",
    "libs/TRovCadComm",
    "libs/TRovCadXchg",
    "plugin/support",
    "plugin/conversion",
    "plugin/mechanical",
    "plugin/ui",
    "plugin/export",
    "plugin/import",
    "plugin/catalogue",
    "plugin/shell",
    "plugin/entry",
]
MAY_KNOW_THE_SYSTEM = ("libs/platform/", "plugin/entry/com/")

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SYSTEM_SPECIFIC = re.compile(r"<windows\.h>|\b_WIN(32|64)\b")


def layer_of(path):
    """The position of the file's folder in LAYERS; a file outside the product lies above them all."""
    return next((i for i, layer in enumerate(LAYERS) if path.startswith(layer + "/")), len(LAYERS))


def faults():
    includes = {}
    for file in sorted(file for top in ("libs", "plugin") for file in (ROOT / top).rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        path = file.relative_to(ROOT).as_posix()
        text = file.read_text(encoding="utf-8")
        includes[path] = [name for name in PROJECT_INCLUDE.findall(text) if (ROOT / name).exists()]

        if layer_of(path) == len(LAYERS):
            yield f"{path}: lies in no known layer"
        if SYSTEM_SPECIFIC.search(text) and not path.startswith(MAY_KNOW_THE_SYSTEM):
            yield f"{path}: asks for the operating system outside the platform layer"
        for name in includes[path]:
            if layer_of(name) > layer_of(path):
                yield f"{path}: includes {name}, which lies above it"
    try:
        graphlib.TopologicalSorter(includes).prepare()
    except graphlib.CycleError as error:
        yield "include cycle: " + " <- ".join(error.args[1])


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
