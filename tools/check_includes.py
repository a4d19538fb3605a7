#!/usr/bin/env python3
"""Holds every include of our code to the module map of the CMake files.

Each folder of src/ (and the composition root in app/root) is one library declared with
`gunsim_module(<name> [DIR <dir>] USES <modules...>)`. A file may include headers of its own
module and of the modules its USES list names, nothing else of ours; the USES lists must not
form a cycle; the composition root is included by no module. Prints each offending include and
exits 1; exits 0 when all is in order.
"""

import argparse
import pathlib
import re
import sys

MODULE_CALL = re.compile(r"gunsim_module\(([^)]*)\)", re.S)
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)
KEYWORDS = {"DIR", "USES", "LIBS"}


def parse_modules(root):
    """Returns {name: (folder, uses, cmake file)} from every CMakeLists.txt of src/ and app/."""
    modules = {}
    for cmake in sorted(list((root / "src").rglob("CMakeLists.txt")) +
                        list((root / "app").rglob("CMakeLists.txt"))):
        text = re.sub(r"#.*", "", cmake.read_text())
        for call in MODULE_CALL.finditer(text):
            words = call.group(1).split()
            name, section, folder, uses = words[0], None, None, []
            for word in words[1:]:
                if word in KEYWORDS:
                    section = word
                elif section == "DIR":
                    folder = word.replace("${CMAKE_CURRENT_SOURCE_DIR}", str(cmake.parent))
                    folder = folder.replace("${PROJECT_SOURCE_DIR}", str(root))
                elif section == "USES":
                    uses.append(word)
            folder = pathlib.Path(folder) if folder else root / "src" / name
            modules[name] = (folder.resolve(), uses, cmake.relative_to(root))
    return modules


def owner_of_include(include, modules, include_roots):
    """The module whose folder holds the included file, or None for a file of no module."""
    for base in include_roots:
        folder = (base / include).resolve().parent
        for name, (module_folder, _, _) in modules.items():
            if folder == module_folder:
                return name
    return None


def find_cycle(modules):
    state = {}

    def visit(name, path):
        state[name] = "open"
        for used in modules.get(name, (None, [], None))[1]:
            if state.get(used) == "open":
                return path[path.index(used):] + [used] if used in path else path + [used]
            if used not in state:
                cycle = visit(used, path + [used])
                if cycle:
                    return cycle
        state[name] = "done"
        return None

    for name in modules:
        if name not in state:
            cycle = visit(name, [name])
            if cycle:
                return cycle
    return None


def check(root):
    modules = parse_modules(root)
    include_roots = [root / "src", root / "app"]
    problems = []
    for name, (folder, uses, cmake) in modules.items():
        for used in uses:
            if used not in modules:
                problems.append(f"{cmake}: {name} uses {used}, which is no module")
    cycle = find_cycle(modules)
    if cycle:
        problems.append("the modules use each other in a circle: " + " -> ".join(cycle))

    root_module = next((n for n, (f, _, _) in modules.items() if f == (root / "app/root").resolve()),
                       None)
    folders = {folder: name for name, (folder, _, _) in modules.items()}
    for source in sorted((root / "src").rglob("*")):
        if source.suffix in (".h", ".cpp") and source.parent.resolve() not in folders:
            problems.append(f"{source.relative_to(root)}: belongs to no module")
    for name, (folder, uses, cmake) in sorted(modules.items()):
        for source in sorted(folder.glob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            text = source.read_text()
            for match in INCLUDE.finditer(text):
                include = match.group(1)
                line = text.count("\n", 0, match.start()) + 1
                where = f"{source.relative_to(root)}:{line}: #include \"{include}\""
                owner = owner_of_include(include, modules, include_roots)
                if owner is None:
                    problems.append(f"{where}: a file of no module")
                elif owner == name:
                    continue
                elif owner == root_module:
                    problems.append(f"{where}: only the executable includes the composition root")
                elif owner not in uses:
                    problems.append(f"{where}: {name} does not use {owner} (see {cmake})")
    # clang-tidy reads our files through unity sources, which include every .cpp, so its own
    # check for an included source file is off there; this one stands in for it.
    for folder in ("src", "app", "tests", "bench", "fuzz"):
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            text = source.read_text()
            for match in INCLUDE.finditer(text):
                if match.group(1).endswith((".cpp", ".cc", ".cxx")):
                    line = text.count("\n", 0, match.start()) + 1
                    problems.append(f"{source.relative_to(root)}:{line}: includes a source file")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    root = parser.parse_args().root.resolve()
    problems = check(root)
    for problem in problems:
        print(f"check_includes: {problem}")
    if problems:
        print(f"check_includes: {len(problems)} problem(s) with includes")
        return 1
    print("check_includes: every include stays within the modules its folder uses")
    return 0


if __name__ == "__main__":
    sys.exit(main())
