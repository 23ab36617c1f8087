#!/usr/bin/env python3
"""Spells the program's own texts with hunspell, each in its language.

The texts are taken from where they stand: the string constants of
game/texts.h and spill/tables/windowtexts.h (Luxembourgish), the help page
(each section in the language of its lang attribute) and the desktop entry
and the metainfo (in English and their translations). The game's fixed captions
(fixed.txt) are taken out whole before spelling, and the words of the game's
own that a dictionary lacks (ownwords.txt) are let through. Every other word
a dictionary does not know fails the run, named with its file and text.

Usage: spelling.py SOURCE_DIR DICTIONARY_DIR
       spelling.py --seeded SOURCE_DIR DICTIONARY_DIR

DICTIONARY_DIR holds npm's node_modules: dictionary-lb/index.aff and .dic.
The other languages of the help page are spelled with Debian's dictionaries
in /usr/share/hunspell where they are installed. With --seeded, a word is
misspelled in a copy of each kind of file in turn, and each run must fail
naming it.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from nrule import n_rule_faults, n_rule_forms, n_rule_pairs
from sources import DESKTOP, HEADERS, HELP, METAINFO, all_texts, read

HERE = os.path.dirname(os.path.abspath(__file__))
# The dictionary of each language: npm's for Luxembourgish, Debian's for the others.
DEBIAN_DICTIONARIES = {"de": "de_DE", "fr": "fr_FR", "pt": "pt_PT", "en": "en_GB"}
SKIPPED = 77


def listed(name):
    """The lines of a list beside this script, without comments and blank lines."""
    lines = []
    for line in read(os.path.join(HERE, name)).splitlines():
        line = line.split(" #", 1)[0].rstrip() if not line.startswith("#") else ""
        if line:
            lines.append(line)
    return lines


def dictionaries(npm_dir):
    """The hunspell dictionary of each language that has one here."""
    found = {}
    lb = os.path.join(npm_dir, "dictionary-lb", "index")
    if os.path.exists(lb + ".aff") and os.path.exists(lb + ".dic"):
        found["lb"] = lb
    for lang, name in DEBIAN_DICTIONARIES.items():
        path = os.path.join("/usr/share/hunspell", name)
        if os.path.exists(path + ".aff") and os.path.exists(path + ".dic"):
            found[lang] = path
    return found


def unknown_words(dictionary, texts):
    """For each text, the words the dictionary does not know: one run of
    hunspell's pipe mode, a text a line, each line's answers ended by a blank line."""
    lines = "".join("^" + " ".join(text.split()) + "\n" for text in texts)
    out = subprocess.run(["hunspell", "-d", dictionary, "-i", "utf-8", "-a"], input=lines,
                         capture_output=True, text=True, check=True)
    answers = out.stdout.split("\n")[1:]  # after hunspell's greeting
    unknown, current = [], []
    for answer in answers:
        if answer == "":
            unknown.append(current)
            current = []
        elif answer[0] in "&#":
            current.append(answer.split()[1])
    return unknown[: len(texts)]


def known_words(dictionary, words):
    out = subprocess.run(["hunspell", "-d", dictionary, "-i", "utf-8", "-G"], input="\n".join(sorted(words)),
                         capture_output=True, text=True, check=True)
    return set(out.stdout.split())


def without_fixed(text, fixed, seen):
    """The text with each fixed caption taken out whole, as a break between words."""
    for caption in fixed:
        pattern = r"(?<!\w)" + re.escape(caption) + r"(?!\w)"
        if re.search(pattern, text):
            seen.add(caption)
            text = re.sub(pattern, " ¶ ", text)
    return text


def check(source, npm_dir, quiet=False):
    """Returns the list of faults: each a word no dictionary or list knows,
    a pair of words against the n-rule, or a list entry that is needed nowhere."""
    fixed = sorted(listed("fixed.txt"), key=len, reverse=True)
    own = {}
    for line in listed("ownwords.txt"):
        lang, word = line.split(None, 1)
        own.setdefault(lang, set()).add(word)
    found = dictionaries(npm_dir)
    texts = all_texts(source)
    faults = []
    seen_fixed, used_own = set(), set()
    for lang in sorted({lang for _, lang, _ in texts}):
        if lang not in found:
            faults.append(f"no dictionary for the language '{lang}' of the help page")
            continue
        mine = [(name, without_fixed(text, fixed, seen_fixed)) for name, text_lang, text in texts if text_lang == lang]
        pairs = [n_rule_pairs(text) if lang == "lb" else [] for _, text in mine]
        known = known_words(found[lang], set().union(*map(n_rule_forms, pairs)))
        for (name, text), unknown, text_pairs in zip(mine, unknown_words(found[lang], [t for _, t in mine]), pairs):
            shown = " ".join(text.split())
            for word in unknown:
                if word in own.get(lang, ()):
                    used_own.add((lang, word))
                elif word in own.get("*", ()):
                    used_own.add(("*", word))
                else:
                    faults.append(f"{name} [{lang}]: '{word}' in: {shown}")
            for pair in n_rule_faults(text_pairs, known):
                if pair.split()[0] in own.get("n-rule", ()):
                    used_own.add(("n-rule", pair.split()[0]))
                else:
                    faults.append(f"{name} [{lang}]: the n-rule wants '{pair}' in: {shown}")
        if not quiet:
            print(f"spelled: {sum(1 for _, l, _ in texts if l == lang)} texts in '{lang}' with {found[lang]}")
    # The lists stay short and true: every entry is needed somewhere.
    for caption in fixed:
        if caption not in seen_fixed:
            faults.append(f"fixed.txt: the caption '{caption}' is in none of the texts")
    for lang, words in own.items():
        for word in sorted(words):
            if (lang in found or lang in ("n-rule", "*")) and (lang, word) not in used_own:
                faults.append(f"ownwords.txt: '{word}' [{lang}] is needed nowhere")
    return faults


# A misspelling seeded into each kind of file, and two against the n-rule:
# (file, words, misspelt).
SEEDS = (
    ("game/texts.h", "Richteg Äntwert", "Richtig Äntwert"),
    ("spill/tables/windowtexts.h", "d'Datei gëtt et net.", "d'Dattei gëtt et net."),
    ("help.html", "Wat d'Spill trainéiert</h2>", "Wat d'Spill trainiert</h2>"),
    ("help.html", "42 Zuele vun 11 bis 30", "42 Zuelen vun 11 bis 30"),  # an n the n-rule drops
    ("help.html", "keen neie Stréch", "kee neie Stréch"),  # an n it keeps
    ("help.html", 'lang="de">', 'lang="de"><p>Das Spiel trainirt.</p>'),
    (DESKTOP, "Comment[lb]=E Wierfelspill", "Comment[lb]=E Wierfelspiel"),
    (METAINFO, "Spillfigur réckelt", "Spillfigur rückelt"),
)


def seeded(source, npm_dir):
    failures = 0
    for name, word, wrong in SEEDS:
        with tempfile.TemporaryDirectory() as work:
            for kept in HEADERS + (HELP, DESKTOP, METAINFO):
                os.makedirs(os.path.dirname(os.path.join(work, kept)), exist_ok=True)
                shutil.copy(os.path.join(source, kept), os.path.join(work, kept))
            text = read(os.path.join(work, name))
            if word not in text:
                print(f"FAIL: the seed's place '{word}' is not in {name}")
                failures += 1
                continue
            with open(os.path.join(work, name), "w", encoding="utf-8") as f:
                f.write(text.replace(word, wrong, 1))
            faults = check(work, npm_dir, quiet=True)
            misspelt = [w for w in re.findall(r"\w+", wrong) if w not in re.findall(r"\w+", word)]
            named = [f for f in faults if any(f"'{w}" in f for w in misspelt)]
            if not named:
                print(f"FAIL: '{wrong}' seeded into {name} was not named: {faults}")
                failures += 1
            else:
                print(f"seeded into {name}, found: {named[0]}")
    return failures


def main(argv):
    mode = "check"
    if argv and argv[0] == "--seeded":
        mode = "seeded"
        argv = argv[1:]
    if len(argv) != 2:
        print(__doc__.split("\n\n")[2], file=sys.stderr)
        return 2
    source, npm_dir = argv
    if not shutil.which("hunspell"):
        print("SKIP: hunspell is not installed (Debian's hunspell; scripts/check installs it)")
        return SKIPPED
    if "lb" not in dictionaries(npm_dir):
        print(f"SKIP: the dictionary dictionary-lb is not in {npm_dir} "
              f"(scripts/check installs it there; or: npm install --prefix {os.path.dirname(npm_dir)} dictionary-lb@3.2.2)")
        return SKIPPED
    if mode == "seeded":
        failures = seeded(source, npm_dir)
        if failures:
            return 1
        print(f"PASS: each of {len(SEEDS)} seeded misspellings was named")
        return 0
    faults = check(source, npm_dir)
    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        return 1
    print("PASS: every text of the program's own is spelled as its dictionary spells it")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
