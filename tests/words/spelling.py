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
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
HEADERS = ("game/texts.h", "spill/tables/windowtexts.h")
HELP = "help.html"
DESKTOP = "data/lu.mondakuru.Mondakuru.desktop"
METAINFO = "data/lu.mondakuru.mondakuru.metainfo.xml"
# The dictionary of each language: npm's for Luxembourgish, Debian's for the others.
DEBIAN_DICTIONARIES = {"de": "de_DE", "fr": "fr_FR", "pt": "pt_PT", "en": "en_GB"}
SKIPPED = 77


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def listed(name):
    """The lines of a list beside this script, without comments and blank lines."""
    lines = []
    for line in read(os.path.join(HERE, name)).splitlines():
        line = line.split(" #", 1)[0].rstrip() if not line.startswith("#") else ""
        if line:
            lines.append(line)
    return lines


def header_texts(path):
    """The string constants of a text header: every literal outside comments,
    preprocessor lines and static_assert messages."""
    source = re.sub(r"^#.*$", "", read(path), flags=re.M)
    source = re.sub(r"static_assert\(.*?\);", "", source, flags=re.S)
    # The picker's colour names are English, as the list has always shown them.
    source = re.sub(r"PickerColorNames = .*?\);", "", source, flags=re.S)
    texts = []
    end = 0
    for match in re.finditer(r'"((?:\\.|[^"\\])*)"|//[^\n]*|/\*.*?\*/', source, re.S):
        if match.group(1) is None:
            continue
        text = match.group(1).encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
        # A literal that follows another with only blanks between continues its text.
        joined = bool(texts) and not source[end:match.start()].strip()
        if joined:
            texts[-1] = ("lb", texts[-1][1] + text)
        else:
            texts.append(("lb", text))
        end = match.end()
    return texts


class HelpText(html.parser.HTMLParser):
    """The text of each language's sections of the help page, attributes a
    reader hears (aria-label, the page's description) included; style, key
    caps (kbd) and the drawings' own texts (svg text) are left out."""

    QUIET = {"style", "kbd", "text", "script"}
    HEARD = ("aria-label", "alt", "title")

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []  # (tag, lang, quiet)
        self.texts = []

    def lang(self):
        return self.stack[-1][1] if self.stack else ""

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        lang = attrs.get("lang", self.lang())
        quiet = tag in self.QUIET or bool(self.stack and self.stack[-1][2])
        if tag not in ("meta", "link", "br", "img", "rect", "polygon", "input"):
            self.stack.append((tag, lang, quiet))
        for name in self.HEARD:
            if attrs.get(name):
                self.texts.append((lang, attrs[name]))
        if tag == "meta" and attrs.get("name") == "description":
            self.texts.append((lang, attrs.get("content", "")))

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if self.stack and self.stack[-1][0] == tag:
            self.stack.pop()

    def handle_endtag(self, tag):
        while self.stack:
            if self.stack.pop()[0] == tag:
                break

    def handle_data(self, data):
        if self.stack and not self.stack[-1][2] and data.strip():
            self.texts.append((self.lang(), data))


def help_texts(path):
    parser = HelpText()
    parser.feed(read(path))
    return parser.texts


def desktop_texts(path):
    """The desktop entry's translated keys; a list of keywords as words apart."""
    found = re.finditer(r"^(?:Name|GenericName|Comment|Keywords)(?:\[(\w+)\])?=(.*)$", read(path), re.M)
    return [(m.group(1) or "en", m.group(2).replace(";", ", ")) for m in found]


def metainfo_texts(path):
    """The summaries and paragraphs, in English where they name no language."""
    texts = []
    for m in re.finditer(r'<(summary|p)(?: xml:lang="(\w+)")?>(.*?)</\1>', read(path), re.S):
        texts.append((m.group(2) or "en", re.sub(r"<[^>]+>", " ", m.group(3))))
    return texts


def all_texts(source):
    """(file, language, text) for every text of the program's own."""
    found = []
    for name in HEADERS:
        found += [(name, lang, text) for lang, text in header_texts(os.path.join(source, name))]
    for name, reader in ((HELP, help_texts), (DESKTOP, desktop_texts), (METAINFO, metainfo_texts)):
        found += [(name, lang, text) for lang, text in reader(os.path.join(source, name))]
    return found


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


# The n-rule (the Eifeler Reegel of the 2019 orthography): a word's final n
# stays before a vowel, before n, d, t, z, h and before a punctuation mark,
# and goes before any other consonant ("Zuele vun 11", "keen neie Stréch").
KEEPS_N = set("aeiouyäëéèêöüûîôâàïn dtzh".replace(" ", ""))
# The first sound of a number as it is said, by the number: 1 eent, 2 zwee, ... 19 nonzéng.
NUMBER_SOUNDS = dict(enumerate("?ezdvfssanzezdvfssun"))
TENS_SOUNDS = dict(enumerate("??zdvfssan"))
# The words before a punctuation mark keep their n; quotes and brackets that
# open a word are not said.
PAUSE = re.compile(r"[.,;:!?)…–]$")
OPENING = "„“”\"'‚‘’«»"


def first_sound(token):
    """The first sound of a token as a letter, or None where it is not a word."""
    token = token.lstrip(OPENING)
    digits = re.match(r"\d+", token)
    if digits:
        number = int(digits.group())
        if number < 20:
            return NUMBER_SOUNDS[number]
        if number < 100:
            return NUMBER_SOUNDS[number % 10] if number % 10 else TENS_SOUNDS[number // 10]
        return "h" if number < 200 else NUMBER_SOUNDS[number // 100]
    # A bracket is a pause, as a punctuation mark is.
    return token[0].lower() if token and token[0].isalpha() else None


def n_rule_pairs(text):
    """The words of the text that the n-rule concerns: (word, the next token, its first sound)."""
    tokens = text.split()
    pairs = []
    for token, following in zip(tokens, tokens[1:]):
        word = token.strip(OPENING)
        sound = first_sound(following)
        if not PAUSE.search(word) and sound and re.fullmatch(r"\w+", word):
            pairs.append((word, following, sound))
    return pairs


def n_rule_forms(pairs):
    """The forms with and without the n that decide whether a pair breaks the rule."""
    forms = set()
    for word, _, _ in pairs:
        forms |= {word[:-1], word[:-2], word + "n"}
    return {form for form in forms if form}


def n_rule_faults(pairs, known):
    """The pairs that break the n-rule, as 'word next (form)', given the known forms."""
    faults = []
    for word, following, sound in pairs:
        keeps = sound in KEEPS_N
        if word.endswith("n") and not keeps:
            short = [f for f in (word[:-1], word[:-2] if word.endswith("nn") else "") if f in known]
            if short:
                faults.append(f"{word} {following} ({short[0]} {following})")
        elif word.endswith("e") and keeps and word + "n" in known:
            faults.append(f"{word} {following} ({word}n {following})")
    return faults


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


# A misspelling seeded into each kind of file: (file, word, misspelt).
SEEDS = (
    ("game/texts.h", "Richteg Äntwert", "Richtig Äntwert"),
    ("spill/tables/windowtexts.h", "d'Datei gëtt et net.", "d'Dattei gëtt et net."),
    ("help.html", "Wat d'Spill trainéiert</h2>", "Wat d'Spill trainiert</h2>"),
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
