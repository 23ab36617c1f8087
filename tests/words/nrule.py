"""The n-rule of Luxembourgish spelling, checked on a text's pairs of words."""
import re

# The n-rule (the Eifeler Reegel of the 2019 orthography): a word's final n
# stays before a vowel, before n, d, t, z, h and before a punctuation mark,
# and goes before any other consonant ("Zuele vun 11", "keen neie Stréch").
KEEPS_N = set("aeiouyäëéèêöüûîôâàïn dtzh".replace(" ", ""))
# The first sound of a number as it is said, by the number: 0 null, 1 eent, 2 zwee, ... 19 nonzéng;
# by the tens from 20 (zwanzeg) on.
NUMBER_SOUNDS = dict(enumerate("nezdvfssanzezdvfssun"))
TENS_SOUNDS = dict(enumerate("??zdvfssan"))
# The words before a punctuation mark keep their n; quotes that open a word
# are not said.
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
        if number >= 1000:
            return "d"  # dausend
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
