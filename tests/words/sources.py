"""Where the program's own texts stand, and each text with its language:
the string constants of the text headers, the help page's sections, the
desktop entry's and the metainfo's entries."""
import html.parser
import os
import re

HEADERS = ("game/texts.h", "spill/tables/windowtexts.h", "spill/access/accessible.h")
HELP = "help.html"
DESKTOP = "data/lu.mondakuru.Mondakuru.desktop"
METAINFO = "data/lu.mondakuru.mondakuru.metainfo.xml"


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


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
