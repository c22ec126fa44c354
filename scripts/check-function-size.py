#!/usr/bin/env python3
"""Fails when a function in src/ is past the size limits of .clang-tidy
(readability-function-size: 80 lines and the rest), checked by clang-tidy
with that one check over the build's compile commands. Quiet when clean.

    scripts/check-function-size.py BUILD_DIR

A source file whose text and whose headers of ours (followed through their
#include "...") are as at its last clean check, under the same .clang-tidy
and this same script, is not checked again: the stamps live in BUILD_DIR/function-size/.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def tidy_program():
    for name in ("clang-tidy-14", "clang-tidy"):
        if shutil.which(name):
            return name
    sys.exit("check-function-size: clang-tidy is missing (scripts/setup.sh installs it)")


def our_headers(path, seen):
    """The headers of ours a file includes, directly or through others."""
    try:
        text = open(path, encoding="utf-8").read()
    except OSError:
        return
    for name in INCLUDE.findall(text):
        for base in (SRC, os.path.dirname(path)):
            header = os.path.normpath(os.path.join(base, name))
            if header.startswith(SRC + os.sep) and os.path.isfile(header):
                if header not in seen:
                    seen.add(header)
                    our_headers(header, seen)
                break


def key_of(source, settings):
    digest = hashlib.sha256(settings)
    headers = set()
    our_headers(source, headers)
    for path in [source] + sorted(headers):
        digest.update(path.encode())
        digest.update(open(path, "rb").read())
    return digest.hexdigest()


def check(tidy, build, source):
    run = subprocess.run(
        # GCC's own warning options (-Wno-restrict) are unknown to clang,
        # an error under the ci preset's -Werror.
        [tidy, "-p", build, "--quiet", "-checks=-*,readability-function-size",
         "--extra-arg=-Wno-unknown-warning-option",
         "--header-filter=" + re.escape(SRC + os.sep), source],
        capture_output=True, text=True)
    findings = [line for line in run.stdout.splitlines()
                if re.search(r"(warning|error|note):", line)]
    if run.returncode != 0 and not findings:
        findings = [source + ": clang-tidy failed: " + run.stderr.strip()[-500:]]
    return findings


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    commands = json.load(open(os.path.join(build, "compile_commands.json")))
    sources = sorted({os.path.normpath(os.path.join(c["directory"], c["file"]))
                      for c in commands})
    sources = [s for s in sources if s.startswith(SRC + os.sep)]
    # A new limit or a new way of checking checks everything again.
    settings = open(os.path.join(ROOT, ".clang-tidy"), "rb").read() + open(__file__, "rb").read()
    stamps = os.path.join(build, "function-size")
    due = {}
    for source in sources:
        stamp = os.path.join(stamps, os.path.relpath(source, ROOT) + ".ok")
        key = key_of(source, settings)
        if not (os.path.isfile(stamp) and open(stamp).read() == key):
            due[source] = (stamp, key)
    if not due:
        return 0
    tidy = tidy_program()
    findings = []
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 4) as pool:
        results = pool.map(lambda s: (s, check(tidy, build, s)), due)
        for source, found in results:
            if found:
                findings.extend(line for line in found if line not in findings)
                continue
            stamp, key = due[source]
            os.makedirs(os.path.dirname(stamp), exist_ok=True)
            with open(stamp, "w") as out:
                out.write(key)
    if findings:
        for line in findings:
            print(line)
        print("check-function-size: split these into named steps (the limits are in .clang-tidy)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
