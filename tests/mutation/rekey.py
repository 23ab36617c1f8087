#!/usr/bin/env python3
"""Keeps the list of equivalent faults (equivalent.txt) keyed by keys that
survive edits.

mutate.py names each fault two ways: file:line:col:OP:from>to, which any edit
above the fault makes stale, and file@HASH, a hash of the fault's line before
and after the change, which survives edits elsewhere in the file. This script
rewrites every entry of the list as file@HASH, computed with mutate.py's own
functions from the sources as they are now, and keeps each reason and every
comment line. A fault whose line is in its file more than once (`return -1;`)
keeps its file:line:col key: the hash would name its twins too.

- file:line:col:... entries: the fault at that place, if it is there. If not,
  the line the entry was written for (the file at the commit that last changed
  the entry, from git) is looked for: in its file (among identical lines, the
  one at the same place in their order, else the nearest), then in the other
  files. Without that line, the same fault within a few lines of the old place
  is taken, if there is one only, and marked as a guess.
- file@HASH entries: kept while the file has that fault once; when the code
  went to another file (a class split in two), the fault is looked for in the
  others and the entry takes the new file's name.
Every stale entry is named on standard error with what was done; those found
nowhere (their line changed or went) are left out of the list and printed with
their reasons, to be judged and pasted back with a new key by hand.

It works on the checkout it lies in (--project and --list name others), from
any folder; MUTATE_PY is the path of mutate.py:
  python3 tests/mutation/rekey.py MUTATE_PY              rewrite equivalent.txt
  python3 tests/mutation/rekey.py MUTATE_PY --check      report only; status 1
                                                         if an entry is stale
  python3 tests/mutation/rekey.py MUTATE_PY --positions  the entries' current
      file:line:col keys, for `mutate.py run --keys-from` (which takes no other)
"""

import argparse
import glob
import importlib.machinery
import os
import re
import subprocess
import sys
import types

HERE = os.path.dirname(os.path.abspath(__file__))
POSITIONAL = re.compile(r"^(?P<file>[^:@]+):(?P<line>\d+):(?P<col>\d+):(?P<op>[A-Z]+):(?P<change>.*)$")
STABLE = re.compile(r"^(?P<file>[^:@]+)@(?P<hash>[0-9a-f]+)$")
GUESS_LINES = 5  # how far from its old line a fault may be guessed


def load_tool(path):
    tool = types.ModuleType("mutate")
    tool.__file__ = path
    sys.modules["mutate"] = tool  # its dataclasses look their module up by name
    importlib.machinery.SourceFileLoader("mutate", path).exec_module(tool)
    return tool


class Faults:
    """The faults mutate.py makes in the project's files, with their stable keys."""

    def __init__(self, tool, project, patterns):
        self.tool, self.project = tool, project
        self.files = sorted({os.path.relpath(h, project) for p in patterns
                             for h in glob.glob(os.path.join(project, p), recursive=True)})
        self.cache = {}

    def of(self, rel, text=None):
        """[(mutant, stable key)] of a file, from the disk or from the given text."""
        if text is None:
            if rel not in self.cache:
                path = os.path.join(self.project, rel)
                self.cache[rel] = self.of(rel, self.read(path)) if os.path.isfile(path) else []
            return self.cache[rel]
        muts = self.tool.finish_mutants(rel, text, self.tool.mutants_of(rel, text))
        return [(m, self.stable(m, text)) for m in muts]

    @staticmethod
    def read(path):
        with open(path, "rb") as f:  # as mutate.py run reads it
            return f.read().decode("utf-8")

    def stable(self, m, text):
        rec = {"file": m.file, "source": text.split("\n")[m.line - 1].strip(),
               "mutated": m.mutated_line(text).strip()}
        return self.tool.stable_key(rec)

    def with_hash(self, digest, first):
        """[(file, mutant)] whose stable key has this hash, the file `first` before the others."""
        hits = []
        for rel in [first] + [f for f in self.files if f != first]:
            hits += [(rel, m) for m, k in self.of(rel) if k == f"{rel}@{digest}"]
        return hits


def git(project, *args):
    try:
        return subprocess.run(["git", "-C", project, *args], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None


class Resolver:
    """Finds the faults an entry of the list means, as the sources are now."""

    def __init__(self, faults, list_rel):
        self.faults, self.list_rel = faults, list_rel
        self.notes, self.stale = [], 0

    def entry(self, key, number):
        """(file, [mutant]) for the entry `key` on line `number` of the list, or None."""
        m = POSITIONAL.match(key)
        if m:
            return self.positional(m, number)
        m = STABLE.match(key)
        if m:
            return self.stable(m, number)
        self.notes.append(f"{key}: not a key of mutate.py")
        return None

    def positional(self, m, number):
        rel, key = m["file"], m.string
        here = [mut for mut, _ in self.faults.of(rel) if mut.key == key]
        if here:
            return rel, here
        self.stale += 1
        commit, then, _ = self.as_listed(rel, number)
        stable = next((k for mut, k in then if mut.key == key), None)
        if stable is None:
            return self.guess(m, key)
        hits = self.faults.with_hash(stable.rpartition("@")[2], rel)
        if not hits:
            self.notes.append(f"{key}: its line (as listed in {commit[:10]}) is in none of the files")
            return None
        # among identical lines, the one in the same place in their order, else the nearest
        twins = [mut.key for mut, k in then if k == stable]
        same_file = [h for h in hits if h[0] == rel]
        if len(same_file) == len(twins):
            found = same_file[twins.index(key)]
        else:
            found = min(hits, key=lambda h: (h[0] != rel, abs(h[1].line - int(m["line"]))))
            if len(twins) > 1 or len(hits) > 1:
                self.notes.append(f"{key}: its line is in the files {len(hits)} times: check the one taken")
        self.notes.append(f"{key}: stale, found at {found[0]}:{found[1].line}")
        return found[0], [found[1]]

    def guess(self, m, key):
        line, col = int(m["line"]), int(m["col"])
        same = [mut for mut, _ in self.faults.of(m["file"])
                if mut.op == m["op"] and f"{mut.orig}>{mut.repl}" == m["change"] and mut.col + 1 == col
                and abs(mut.line - line) <= GUESS_LINES]
        if len(same) != 1:
            self.notes.append(f"{key}: stale, and its line is unknown")
            return None
        self.notes.append(f"{key}: stale, GUESSED to be {same[0].key}: check it")
        return m["file"], same

    def as_listed(self, rel, number):
        """The commit of line `number` of the list, the faults of `rel` then and its text then."""
        commit = listed_in(self.faults.project, self.list_rel, number) or "HEAD"
        old = git(self.faults.project, "show", f"{commit}:{rel}")
        return commit, self.faults.of(rel, old) if old is not None else [], old

    def stable(self, m, number):
        rel, key = m["file"], m.string
        hits = self.faults.with_hash(m["hash"], rel)
        files = sorted({f for f, _ in hits})
        here = [mut for f, mut in hits if f == rel]
        if len(here) == 1:
            return rel, here
        self.stale += 1
        if here:  # a twin of the line came: the one nearest its place then is kept by place
            _, then, _ = self.as_listed(rel, number)
            line = next((mut.line for mut, k in then if k == key), 0)
            near = min(here, key=lambda mut: abs(mut.line - line))
            self.notes.append(f"{key}: names {len(here)} faults now, kept as {near.key}: check it")
            return rel, [near]
        if len(files) != 1:
            commit, then, old = self.as_listed(rel, number)
            was = [f"line {mut.line}: {old.split(chr(10))[mut.line - 1].strip()}" for mut, k in then if k == key]
            self.notes.append(f"{key}: stale, in " + (" and ".join(files) if files else "no file")
                              + (f"; in {commit[:10]} it was " + ", ".join(was) if was else ""))
            return None
        lines = ", ".join(str(mut.line) for _, mut in hits)
        if len(hits) > 1:
            self.notes.append(f"{key}: stale, in {files[0]} at lines {lines}: list the one meant by hand")
            return None
        self.notes.append(f"{key}: stale, found in {files[0]} at line {lines}")
        return files[0], [hits[0][1]]


def listed_in(project, list_rel, number):
    """The commit that last changed line `number` of the list, or None (not committed)."""
    out = git(project, "blame", "--porcelain", "-L", f"{number},{number}", "--", list_rel)
    commit = out.split()[0] if out else None
    return None if commit is None or set(commit) == {"0"} else commit


def resolve(lines, resolver):
    """[(line of the list, reason, (file, [mutant]) or None)]; comment lines have no reason."""
    out = []
    for number, ln in enumerate(lines, 1):
        key, _, why = ln.partition("#")
        key = key.strip()
        out.append((ln.rstrip("\n"), why.strip() if key else None, resolver.entry(key, number) if key else None))
    return out


def key_of(rel, mut, faults, info):
    """The key an entry is written with: file@HASH if that names this fault only,
    else (the line is in the file more than once) its file:line:col key."""
    key = next(k for m, k in faults.of(rel) if m is mut)
    twins = [m.line for m, k in faults.of(rel) if k == key and m is not mut]
    if not twins:
        return key
    info.append(f"{mut.key}: kept by place, as {key} names line(s) " + ", ".join(map(str, twins)) + " too")
    return mut.key


def rekey(entries, faults, info):
    """The list's lines with the entries found rekeyed, and the lines of those found nowhere."""
    out, dropped, seen = [], [], set()
    for ln, why, target in entries:
        if why is None:
            out.append(ln)
        elif target is None:
            dropped.append(ln)
        else:
            for mut in target[1]:
                key = key_of(target[0], mut, faults, info)
                if key not in seen:
                    seen.add(key)
                    out.append(f"{key}  # {why}" if why else key)
    return out, dropped


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("mutate_py", help="the path of mutate.py")
    ap.add_argument("--list", default=os.path.join(HERE, "equivalent.txt"), help="the list (equivalent.txt)")
    ap.add_argument("--project", default=os.path.dirname(os.path.dirname(HERE)), help="the checkout")
    ap.add_argument("--files", nargs="+", default=["spill/**/*.cpp"], help="where faults may have gone")
    mode = ap.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="change nothing; status 1 if an entry is stale")
    mode.add_argument("--positions", action="store_true", help="print the entries' file:line:col keys")
    mode.add_argument("--out", help="write the rekeyed list here instead of over the list ('-': stdout)")
    args = ap.parse_args()
    project = os.path.abspath(args.project)
    faults = Faults(load_tool(args.mutate_py), project, args.files)
    with open(args.list, encoding="utf-8") as f:
        lines = f.readlines()
    resolver = Resolver(faults, os.path.relpath(os.path.abspath(args.list), project))
    entries = resolve(lines, resolver)
    info = []
    out, dropped = rekey(entries, faults, info)
    for note in resolver.notes + ([] if args.check else info):
        print("note: " + note, file=sys.stderr)
    for ln in dropped:
        print("dropped: " + ln, file=sys.stderr)
    keys = [ln.partition("#")[0].strip() for ln in out if ln.partition("#")[0].strip()]
    by_place = sum(1 for k in keys if POSITIONAL.match(k))
    print(f"{len(keys)} entries ({by_place} by place), {resolver.stale} stale, {len(dropped)} dropped",
          file=sys.stderr)
    if args.positions:
        for key in dict.fromkeys(mut.key for _, _, t in entries if t for mut in t[1]):
            print(key)
        return 0
    if args.check:
        return 1 if resolver.stale or dropped else 0
    text = "\n".join(out) + "\n"
    if args.out == "-":
        sys.stdout.write(text)
    else:
        with open(args.out or args.list, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
