"""The library diagram in the README against the target_link_libraries lines.

Usage: check-architecture.py <source folder>. Exits 1 and says which lines
differ, so a change of a link line and of the diagram land together.
"""

import pathlib
import re
import sys

FOLDERS = ["model", "calc", "worksheet", "files", "files/format", "settings", "print", "ui"]


def cmake_links(root):
    links = {}
    for folder in FOLDERS:
        text = (root / folder / "CMakeLists.txt").read_text(encoding="utf-8")
        text = re.sub(r"#.*", "", text)
        for call in re.findall(r"target_link_libraries\s*\(([^)]*)\)", text):
            target, *items = call.split()
            public, private = links.setdefault(target, (set(), set()))
            into = public
            for item in items:
                if item in ("PUBLIC", "INTERFACE"):
                    into = public
                elif item == "PRIVATE":
                    into = private
                else:
                    into.add(item)
    return links


def readme_links(root):
    text = (root / "README.md").read_text(encoding="utf-8")
    section = text.split("## Architecture", 1)[1].split("\n## ", 1)[0]
    links = {}
    for line in section.splitlines():
        match = re.match(r"^ {4}(\S+) ─+ (.*)$", line)
        if not match:
            continue
        private = re.findall(r"\(([^)]*)\)", match.group(2))
        public = re.sub(r"\([^)]*\)", " ", match.group(2))
        links[match.group(1)] = (set(public.split()), set(" ".join(private).split()))
    return links


def main():
    root = pathlib.Path(sys.argv[1])
    built, drawn = cmake_links(root), readme_links(root)
    if not drawn:
        print("README.md: no diagram found under ## Architecture")
        return 1
    wrong = 0
    for target in sorted(set(built) | set(drawn)):
        if built.get(target) != drawn.get(target):
            wrong += 1
            print(f"{target}: CMake links {built.get(target)}, README draws {drawn.get(target)}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
