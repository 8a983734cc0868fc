#!/usr/bin/env python3
"""What ships is built the same whether the tests are built or not.

    shipped_build_check.py i686|x86_64 SCRATCH

Configures the checkout twice into SCRATCH, with KORVO_TESTS on and off, and
compares every target whose file lands in dist/, and every target those
link, as CMake's file API describes them: their sources (a batch the
configure writes by its content), compile groups and link command. Any difference would make
dist/ another program in a build of what ships, and could leave the tests
(target korvo_tests) unable to link against it there.
"""
import json
import pathlib
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def configure(arch, folder, tests):
    shutil.rmtree(folder, ignore_errors=True)
    query = folder / ".cmake" / "api" / "v1" / "query"
    query.mkdir(parents=True)
    (query / "codemodel-v2").touch()
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(folder), "-G", "Ninja",
                    f"-DCMAKE_TOOLCHAIN_FILE={ROOT}/cmake/mingw-{arch}.cmake",
                    "-DCMAKE_BUILD_TYPE=RelWithDebInfo", f"-DKORVO_TESTS={tests}"],
                   check=True, stdout=subprocess.DEVNULL)


def reply(folder, name):
    return json.loads((folder / ".cmake" / "api" / "v1" / "reply" / name).read_text())


def targets(folder):
    replies = folder / ".cmake" / "api" / "v1" / "reply"
    index = reply(folder, next(replies.glob("index-*.json")).name)
    codemodel = reply(folder, index["reply"]["codemodel-v2"]["jsonFile"])
    found = {}
    for configuration in codemodel["configurations"]:
        for target in configuration["targets"]:
            found[target["id"]] = reply(folder, target["jsonFile"])
    return found


def shipped(found):
    """The targets with a file in dist/, and what they depend on."""
    wanted = [id for id, target in found.items()
              if any(artifact["path"].startswith("dist/") for artifact in target.get("artifacts", []))]
    closure = set()
    while wanted:
        id = wanted.pop()
        if id not in closure:
            closure.add(id)
            wanted.extend(dependency["id"] for dependency in found[id].get("dependencies", []))
    return closure


def described(folder, target):
    """The target as its build sees it, with the build folder's path taken out."""
    def plain(text):
        return text.replace(str(folder), "<build>")

    sources = []
    for source in target.get("sources", []):
        # Relative to the checkout, where the build folder may lie.
        path = (ROOT / source["path"]).resolve()
        content = None
        # The build folder's own sources (the batches) are written at the configure.
        if path.is_relative_to(folder) and path.is_file():
            content = plain(path.read_text(errors="replace"))
        sources.append((plain(str(path)), source.get("compileGroupIndex"), content))
    groups = [(group["language"],
               sorted(define["define"] for define in group.get("defines", [])),
               [plain(include["path"]) for include in group.get("includes", [])],
               [plain(fragment["fragment"]) for fragment in group.get("compileCommandFragments", [])])
              for group in target.get("compileGroups", [])]
    link = [plain(fragment["fragment"]) for fragment in target.get("link", {}).get("commandFragments", [])]
    return {"sources": sources, "compile groups": groups, "link": link}


def main():
    arch, scratch = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    builds = {}
    for tests in ("ON", "OFF"):
        folder = scratch / f"tests-{tests.lower()}"
        configure(arch, folder, tests)
        found = targets(folder)
        builds[tests] = {found[id]["name"]: described(folder, found[id]) for id in shipped(found)}
    with_tests, without = builds["ON"], builds["OFF"]
    failures = []
    if set(with_tests) != set(without):
        failures.append(f"shipped targets differ: only with tests {sorted(set(with_tests) - set(without))}, "
                        f"only without {sorted(set(without) - set(with_tests))}")
    for name in sorted(set(with_tests) & set(without)):
        for part in with_tests[name]:
            if with_tests[name][part] != without[name][part]:
                failures.append(f"{name}: its {part} differ with tests on and off")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        return 1
    print(f"{len(with_tests)} shipped targets are built the same with tests on and off")
    shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
