#!/usr/bin/env python3
"""Checks the sections of the help page: the Luxembourgish reference first,
then the same help in German, French, Portuguese and English, each section
with its lang attribute and reached from the line of languages at the top;
in each the same parts as in the reference (with the reference's anchors
behind the language's prefix), a table of contents that names every part and
points only into its own section, the keyboard part, the same figures, and
the window's words quoted as the reference quotes them, marked as
Luxembourgish. Names every fault.

Usage: helppage.py HELP_HTML
"""
import html.parser
import sys
from collections import Counter

LANGUAGES = ("lb", "de", "fr", "pt", "en")  # the reference first
KEYBOARD = "tastatur"  # the anchor of the keyboard part, behind the prefix
QUOTES = "„“”\"«»\u00a0 "


class Node:
    def __init__(self, tag, attrs, parent):
        self.tag, self.attrs, self.parent = tag, dict(attrs), parent
        self.children, self.text = [], ""

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def all_text(self):
        return self.text + "".join(c.all_text() for c in self.children)

    def lang(self):
        node = self
        while node is not None and "lang" not in node.attrs:
            node = node.parent
        return node.attrs["lang"] if node is not None else ""


class Tree(html.parser.HTMLParser):
    EMPTY = {"meta", "link", "br", "img", "input", "rect", "polygon"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = Node("#root", {}, None)
        self.at = self.root

    def handle_starttag(self, tag, attrs):
        node = Node(tag, attrs, self.at)
        self.at.children.append(node)
        if tag not in self.EMPTY:
            self.at = node

    def handle_startendtag(self, tag, attrs):
        self.at.children.append(Node(tag, attrs, self.at))

    def handle_endtag(self, tag):
        node = self.at
        while node is not self.root and node.tag != tag:
            node = node.parent
        if node is not self.root:
            self.at = node.parent

    def handle_data(self, data):
        # Text after a child lands in a text node of its own, to keep the order.
        text = Node("#text", {}, self.at)
        text.text = data
        self.at.children.append(text)


def captions(section):
    """The window's words the section quotes, in order, without their quote marks."""
    return [n.all_text().strip(QUOTES) for n in section.walk()
            if n.tag == "span" and n.attrs.get("class") in ("ui", "box")]


def parts(section):
    """The section's parts in order: the anchor of each h2 and the count of h3 under it."""
    found = []
    for n in section.children:
        if n.tag == "h2":
            found.append([n.attrs.get("id", ""), 0])
        elif n.tag == "h3" and found:
            found[-1][1] += 1
    return [tuple(part) for part in found]


def check(path):
    faults = []
    tree = Tree()
    with open(path, encoding="utf-8") as f:
        tree.feed(f.read())
    nodes = list(tree.root.walk())
    html_node = next((n for n in nodes if n.tag == "html"), None)
    if html_node is None or html_node.attrs.get("lang") != "lb":
        faults.append("the page's language is not lb")
    sections = [n for n in nodes if n.tag == "section"]
    if [s.attrs.get("id") for s in sections] != list(LANGUAGES):
        faults.append(f"the sections are {[s.attrs.get('id') for s in sections]}, not {list(LANGUAGES)}")
    for s in sections:
        if s.attrs.get("lang") != s.attrs.get("id"):
            faults.append(f"the section '{s.attrs.get('id')}' has lang '{s.attrs.get('lang')}'")
    first = nodes.index(sections[0]) if sections else len(nodes)
    links = [n for n in nodes[:first] if n.tag == "a"]
    if [a.attrs.get("href") for a in links] != ["#" + lang for lang in LANGUAGES]:
        faults.append(f"the line of languages above the sections links {[a.attrs.get('href') for a in links]}")
    for a in links:
        lang = a.attrs.get("href", "#")[1:]
        if a.attrs.get("lang") != lang or a.attrs.get("hreflang") != lang:
            faults.append(f"the link to '{lang}' does not carry lang and hreflang '{lang}'")
    by_lang = {s.attrs.get("id"): s for s in sections}
    if "lb" not in by_lang:
        return faults + ["there is no Luxembourgish reference"]
    reference = by_lang["lb"]
    want_parts = parts(reference)
    want_captions = sorted(captions(reference))
    want_figures = sum(1 for n in reference.walk() if n.tag == "figure")
    if not any(i == KEYBOARD for i, _ in want_parts):
        faults.append("the reference has no keyboard part")
    for lang, section in by_lang.items():
        prefix = "" if lang == "lb" else lang + "-"
        where = f"the section '{lang}'"
        got = parts(section)
        expected = [(prefix + i, h3) for i, h3 in want_parts]
        if got != expected:
            faults.append(f"{where} has the parts (anchor, subparts) {got}, not {expected}")
        if not any(n.tag == "h1" for n in section.walk()):
            faults.append(f"{where} has no title")
        ids = {n.attrs["id"] for n in section.walk() if "id" in n.attrs}
        contents = [n for n in section.walk() if n.tag == "nav"]
        listed = [a.attrs.get("href", "") for nav in contents for a in nav.walk() if a.tag == "a"]
        if listed != ["#" + i for i, _ in got]:
            faults.append(f"{where}: its contents list {listed}, not its parts")
        for a in (n for n in section.walk() if n.tag == "a"):
            if a.attrs.get("href", "").startswith("#") and a.attrs["href"][1:] not in ids:
                faults.append(f"{where}: the link {a.attrs['href']} leads out of the section")
        keys = next((n for n in section.walk() if n.tag == "h2" and n.attrs.get("id") == prefix + KEYBOARD), None)
        if keys is not None:
            after = keys.parent.children[keys.parent.children.index(keys):]
            if not any(k.tag == "kbd" and k.all_text() == "Tab" for n in after for k in n.walk()):
                faults.append(f"{where}: the keyboard part names no Tab key")
        figures = [n for n in section.walk() if n.tag == "figure"]
        if len(figures) != want_figures:
            faults.append(f"{where} has {len(figures)} figures, not {want_figures}")
        for figure in figures:
            drawing = next((n for n in figure.walk() if n.tag == "svg"), None)
            caption = next((n for n in figure.walk() if n.tag == "figcaption"), None)
            if drawing is None or not drawing.attrs.get("aria-label") or caption is None:
                faults.append(f"{where}: a figure without its spoken name or caption")
        got_captions = sorted(captions(section))
        if got_captions != want_captions:
            missing = sorted((Counter(want_captions) - Counter(got_captions)).elements())
            extra = sorted((Counter(got_captions) - Counter(want_captions)).elements())
            faults.append(f"{where} quotes the window's words otherwise: missing {missing}, more {extra}")
        for n in section.walk():
            if n.tag == "span" and n.attrs.get("class") in ("ui", "box") and n.lang() != "lb":
                faults.append(f"{where}: the window's words '{n.all_text()}' are not marked as Luxembourgish")
    return faults


def main(argv):
    if len(argv) != 1:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    faults = check(argv[0])
    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        return 1
    print(f"PASS: {', '.join(LANGUAGES)}: each section in its language, with every part, "
          "the keyboard part, the figures and the window's words of the reference")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
