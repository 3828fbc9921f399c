#!/usr/bin/env python3
"""Holds every source and test to the layer order in src/layers.txt.

A source under src/X may include headers of X and of the folders X's line names. A test under
tests/X may include the same, plus files of its own folder. Angle-bracket includes are the
standard library's, except the few host libraries named below, each allowed in one layer.
Exit status 1 and one line per violation when anything is out of order.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
HOST_LIBRARIES = {  # angle-bracket headers that are not the standard library's
    "SDL.h": {"platform"},
    "SDL_syswm.h": {"platform"},
    "poll.h": {"platform"},
    "libspeechd.h": {"platform"},
    "zlib.h": {"harness"},
    "emscripten.h": {"platform", "app"},
    "emscripten/html5.h": {"platform"},
    "gtest/gtest.h": {"tests"},
    "gmock/gmock.h": {"tests"},
    "benchmark/benchmark.h": {"bench"},
}
GENERATED = {"font_tables.h": "machine"}
POSIX = {"unistd.h", "fcntl.h", "signal.h", "dirent.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def read_layers(path):
    order, allowed, entries, test_extras = [], {}, {}, {}
    for raw in path.read_text().splitlines():
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        name, _, deps = line.partition(":")
        deps = deps.split()
        if name.startswith("tests/"):
            test_extras[name[len("tests/"):]] = set(deps)
            continue
        if name.startswith("entry="):
            entries[name[len("entry="):]] = set(deps)
            continue
        for d in deps:
            if d not in order:
                sys.exit(f"src/layers.txt: {name} names {d}, which is not below it")
        order.append(name)
        allowed[name] = set(deps)
    return order, allowed, entries, test_extras


def check_file(path, layer, allowed, problems, own_folder_ok, kind):
    text = path.read_text(errors="replace")
    rel = path.relative_to(ROOT)
    for m in INCLUDE.finditer(text):
        bracket, header = m.group(1), m.group(2)
        line = text.count("\n", 0, m.start()) + 1
        if bracket == "<":
            owners = HOST_LIBRARIES.get(header)
            if owners is not None and not (owners & {layer, kind}):
                problems.append(f"{rel}:{line}: <{header}> belongs to {sorted(owners)}, not {layer}")
            elif owners is None and ("/" in header or header.endswith(".h")) and not (
                header.startswith("sys/") or header in POSIX
            ):
                problems.append(f"{rel}:{line}: <{header}> is no standard header")
            continue
        if "/" not in header:
            if GENERATED.get(header) == layer or own_folder_ok:
                continue
            problems.append(f"{rel}:{line}: \"{header}\" names no layer")
            continue
        if header.startswith("../") and own_folder_ok:
            header = header[3:]  # a test helper of another layer's tests
        folder = header.split("/", 1)[0]
        if folder != layer and folder not in allowed:
            problems.append(f"{rel}:{line}: {layer} may not include {header}")


def main():
    order, allowed, entries, test_extras = read_layers(ROOT / "src" / "layers.txt")
    problems = []
    for folder in sorted((ROOT / "src").iterdir()):
        if not folder.is_dir():
            continue
        if folder.name not in allowed:
            problems.append(f"src/{folder.name}: a folder with no line in src/layers.txt")
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            check_file(path, folder.name, allowed[folder.name], problems, False, "src")
    tests = ROOT / "tests"
    for folder in sorted(tests.iterdir()) if tests.is_dir() else []:
        if not folder.is_dir() or folder.name not in allowed:
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix in (".cpp", ".h"):
                extra = test_extras.get(folder.name, set())
                check_file(path, folder.name, allowed[folder.name] | extra, problems, True, "tests")
    bench = ROOT / "bench"
    everything = set(order)
    for path in sorted(bench.glob("*.cpp")) if bench.is_dir() else []:
        rel = str(path.relative_to(ROOT))
        check_file(path, "bench", entries.get(rel, everything), problems, True, "bench")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layering violation(s); the order is in src/layers.txt", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
