#!/usr/bin/env python3
# Prints which library includes which, read from the #include lines, and with --check fails when
# an include reaches up a layer or a library's CMake links differ from what it includes.
#
#   python3 scripts/include-graph.py            the graph: library -> libraries it includes (count)
#   python3 scripts/include-graph.py --check    also exits 1 on an upward include or a link mismatch
import argparse
import collections
import os
import re
import sys

# The program's folders, bottom layer first. Each is one library (qv_<folder>) and may include
# only the folders before it.
LAYERS = ["data", "platform", "sound", "ui", "rules", "pieces", "control", "game", "screens", "shell"]

# Folders on top of every layer: they may include anything and are listed, not checked.
CONSUMERS = ["tools", "tests", "bench", "fuzz"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LINK_CALL = re.compile(r"(qv_library|target_link_libraries)\s*\(([^)]*)\)", re.S)


def folder_of(path):
    top = path.split("/", 1)[0]
    return top if top in LAYERS or top in CONSUMERS else None


def read_includes(root):
    """{folder: Counter(included folder -> number of #include lines)} and the upward includes."""
    graph = collections.defaultdict(collections.Counter)
    upward = []
    for folder in LAYERS + CONSUMERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(directory, name)
                source = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        target = folder_of(match.group(1)) if match else None
                        if target is None or target == folder or target in CONSUMERS:
                            continue
                        graph[folder][target] += 1
                        if folder in LAYERS and LAYERS.index(target) > LAYERS.index(folder):
                            upward.append(f"{source}:{number}: {folder}/ includes {match.group(1)}")
    return graph, upward


def read_links(root):
    """{folder: set of layer folders its library links}, from the folder's CMakeLists.txt."""
    links = {}
    for folder in LAYERS:
        path = os.path.join(root, folder, "CMakeLists.txt")
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as text:
            cmake = re.sub(r"#.*", "", text.read())
        linked = set()
        for call, arguments in LINK_CALL.findall(cmake):
            words = arguments.split()
            if not words or words[0] != f"qv_{folder}":
                continue
            linked.update(word[3:] for word in words[1:] if word.startswith("qv_") and word[3:] in LAYERS)
        links[folder] = linked
    return links


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="exit 1 on an upward include or a link mismatch")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    arguments = parser.parse_args()
    root = os.path.normpath(arguments.root)

    graph, upward = read_includes(root)
    for folder in LAYERS + CONSUMERS:
        targets = graph.get(folder, {})
        ordered = [t for t in LAYERS if t in targets]
        print(f"{folder:9} -> " + (", ".join(f"{t} ({targets[t]})" for t in ordered) or "-"))
    if not arguments.check:
        return 0

    problems = list(upward)
    for folder, linked in read_links(root).items():
        included = set(graph.get(folder, {}))
        if linked != included:
            missing = ", ".join(sorted(included - linked, key=LAYERS.index)) or "-"
            extra = ", ".join(sorted(linked - included, key=LAYERS.index)) or "-"
            problems.append(f"{folder}/CMakeLists.txt: links differ from includes (not linked: {missing}; "
                            f"linked, never included: {extra})")
    for problem in problems:
        print(problem, file=sys.stderr)
    print("layers: " + ("ok" if not problems else f"{len(problems)} problem(s)"), file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
