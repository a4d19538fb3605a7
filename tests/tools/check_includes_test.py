#!/usr/bin/env python3
"""The include check on small trees: one clean, and one for each way an include can go wrong."""

import importlib.util
import pathlib
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_includes.py"
spec = importlib.util.spec_from_file_location("check_includes", TOOL)
check_includes = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_includes)

CMAKE = """
gunsim_module(platform/base)
gunsim_module(platform/scene USES platform/base)
gunsim_module(core USES platform/base)
gunsim_module(views USES core platform/scene)
"""
ROOT_CMAKE = "gunsim_module(root DIR ${CMAKE_CURRENT_SOURCE_DIR}/root USES core views)\n"


class CheckIncludesTest(unittest.TestCase):
    def tree(self, files, cmake=CMAKE):
        folder = pathlib.Path(tempfile.mkdtemp())
        tree = {
            "src/CMakeLists.txt": cmake,
            "app/CMakeLists.txt": ROOT_CMAKE,
            "src/platform/base/Log.h": "",
            "src/platform/scene/Ref.h": '#include "platform/base/Log.h"\n',
            "src/core/Constants.h": '#include "platform/base/Log.h"\n',
            "src/views/View.cpp": '#include "core/Constants.h"\n#include "platform/scene/Ref.h"\n',
            "app/root/Backends.h": '#include "views/View.h"\n',
        }
        tree.update(files)
        for path, text in tree.items():
            (folder / path).parent.mkdir(parents=True, exist_ok=True)
            (folder / path).write_text(text)
        return check_includes.check(folder)

    def test_a_tree_within_its_map_passes(self):
        self.assertEqual(self.tree({}), [])

    def test_each_wrong_include_is_named(self):
        cases = [
            ("an undeclared module", "src/core/Bad.cpp", '#include "views/View.h"\n',
             'src/core/Bad.cpp:1: #include "views/View.h": core does not use views'),
            ("a module used only through another", "src/views/Bad.cpp",
             '\n#include "platform/base/Log.h"\n',
             'src/views/Bad.cpp:2: #include "platform/base/Log.h": views does not use '
             "platform/base"),
            ("the composition root", "src/views/Bad.h", '#include "root/Backends.h"\n',
             'src/views/Bad.h:1: #include "root/Backends.h": only the executable includes the '
             "composition root"),
            ("a folder that is no module", "src/core/Bad.h", '#include "extra/Thing.h"\n',
             'src/core/Bad.h:1: #include "extra/Thing.h": a file of no module'),
        ]
        for what, path, text, expected in cases:
            with self.subTest(what):
                problems = self.tree({path: text})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])

    def test_a_circle_of_uses_fails(self):
        cmake = CMAKE.replace("gunsim_module(core USES platform/base)",
                              "gunsim_module(core USES platform/base views)")
        problems = self.tree({}, cmake)
        self.assertTrue(any("circle" in p and "core" in p and "views" in p for p in problems),
                        problems)

    def test_a_source_outside_every_module_fails(self):
        problems = self.tree({"src/stray/Loose.cpp": ""})
        self.assertEqual(problems, ["src/stray/Loose.cpp: belongs to no module"])


if __name__ == "__main__":
    sys.exit(unittest.main())
