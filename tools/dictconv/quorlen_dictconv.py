#!/usr/bin/env python3
"""Builds the dictionary data of the program folder from ECDICT and WordNet.

Writes, in code page 936 (as GB18030, so that IPA survives):
  SETTING/lib.dll          word dictionary: "$" then "<headword>[<IPA>]<meaning>$" ...
  SETTING/wg.dll           phrase list, the same entry form, phrases only
  SETTING/Level/1.dat..5.dat   frequency stars (5 = most frequent): "$word$word$"
  SETTING/Level/S1.dat..S7.dat exam grades from ECDICT's tags (see EXAM_TAGS)
  Dic/<c>/<word>.txt       with --dic: the built-in entry of every word of the overlay

Sources:
  --ecdict   ECDICT as a CSV file with a header row (word, phonetic, translation, tag,
             bnc, frq, exchange; other columns are ignored): headwords, IPA, Chinese
             meanings, frequency ranks, exam tags and inflected forms
  --wordnet  a WordNet dict folder (index.* and, for --dic, data.*): the phrases, and the
             definitions and examples of the built-in entries
  --overlay  our own entries ("headword | IPA | meaning", UTF-8) that win over the rest
  --espeak   the espeak-ng program, for the IPA of headwords that ECDICT gives none ("" =
             none)

Every phonetic is British IPA in the modern notation of the learners' dictionaries (ɪ, ʊ,
əʊ, iː, ɜː, stress marks ˈ and ˌ at the start of their syllable, none on a word of one
syllable). A malformed source stops the converter with a message before anything is
written; the outputs are written whole or not at all.

Python 3 standard library only.
"""

import argparse
import csv
import os
import re
import subprocess
import sys
import tempfile


class SourceError(Exception):
    """A source that cannot be read as it should: the message names the file and line."""


# --- ECDICT ---------------------------------------------------------------------------

REQUIRED_COLUMNS = ("word", "phonetic", "translation", "tag", "bnc", "frq", "exchange")


def read_ecdict(path):
    """The rows of the CSV file as dicts of the required columns. Quoted fields may hold
    commas, quotes ("") and line breaks; an empty field is an empty string."""
    rows = []
    reader = None
    try:
        with open(path, encoding="utf-8", newline="") as f:
            reader = csv.reader(f, strict=True)
            header = next(reader, None)
            if header is None:
                raise SourceError("%s: empty file" % path)
            header = [h.strip().lstrip("\ufeff") for h in header]
            missing = [c for c in REQUIRED_COLUMNS if c not in header]
            if missing:
                raise SourceError("%s:1: the header lacks the column(s) %s" % (path, ", ".join(missing)))
            where = {c: header.index(c) for c in REQUIRED_COLUMNS}
            for fields in reader:
                if fields == []:
                    continue  # a blank line
                if len(fields) != len(header):
                    raise SourceError("%s:%d: %d fields where the header has %d"
                                      % (path, reader.line_num, len(fields), len(header)))
                row = {c: fields[i] for c, i in where.items()}
                for c in ("bnc", "frq"):
                    row[c] = row[c].strip()
                    if row[c] and not row[c].isdigit():
                        raise SourceError("%s:%d: the %s rank \"%s\" is no number" % (path, reader.line_num, c, row[c]))
                    row[c] = int(row[c] or 0)
                rows.append(row)
    except UnicodeDecodeError as e:
        raise SourceError("%s: not UTF-8 (%s)" % (path, e)) from e
    except csv.Error as e:
        raise SourceError("%s:%d: %s" % (path, reader.line_num if reader else 0, e)) from e
    except OSError as e:
        raise SourceError("%s: %s" % (path, e.strerror or e)) from e
    if not rows:
        raise SourceError("%s: no entries" % path)
    return rows


def rank_of(row):
    """The better of the word's two frequency ranks (BNC and the contemporary corpus);
    0 when it has none."""
    ranks = [r for r in (row["frq"], row["bnc"]) if r > 0]
    return min(ranks) if ranks else 0


# --- phonetics ------------------------------------------------------------------------

IPA_LETTERS = set("abdefhijklmnprstuvwxzæðŋɑɒɔəɜɪʃʊʌʒθɡˈˌː() ")
VOWEL_LETTERS = "aeiouæɑɒɔəɜɪʊʌ"

# The older notation that much of ECDICT uses (i, u, ɔ, ei, əu ...) -> the modern one; the
# longest match wins. Applied to a phonetic that does not use ɪ or ʊ itself, and to one that
# mixes both notations ("ˈselibreitɪŋ"), whose modern pieces map to themselves.
OLD_NOTATION = (
    ("iː", "iː"), ("uː", "uː"), ("ɔː", "ɔː"), ("ɑː", "ɑː"), ("ɜː", "ɜː"),
    ("eɪ", "eɪ"), ("aɪ", "aɪ"), ("aʊ", "aʊ"), ("ɔɪ", "ɔɪ"), ("əʊ", "əʊ"), ("ɪə", "ɪə"), ("ʊə", "ʊə"),
    ("ei", "eɪ"), ("ai", "aɪ"), ("ɑi", "aɪ"), ("ɑɪ", "aɪ"), ("au", "aʊ"), ("ɑu", "aʊ"), ("ɑʊ", "aʊ"),
    ("ɔi", "ɔɪ"), ("ɒi", "ɔɪ"), ("əu", "əʊ"), ("ou", "əʊ"),
    ("iə", "ɪə"), ("uə", "ʊə"), ("eə", "eə"),
    ("i", "ɪ"), ("u", "ʊ"), ("ɔ", "ɒ"), ("ɑ", "ɒ"), ("a", "æ"), ("o", "ɒ"),
)
# The diphthongs of the older notation: a phonetic holding one is in that notation, even
# where it also has an ɪ or ʊ.
OLD_DIPHTHONG = re.compile("ei|ai|ɑi|au|ɑu|ɔi|ɒi|əu|ou")
MODERN_FIXES = (("oʊ", "əʊ"), ("ɔː", "ɔː"), ("ɔɪ", "ɔɪ"), ("ɑː", "ɑː"), ("ɑɪ", "aɪ"), ("ɑʊ", "aʊ"), ("aɪ", "aɪ"),
                ("aʊ", "aʊ"), ("ɔ", "ɒ"), ("ɑ", "ɒ"), ("a", "æ"), ("o", "ɒ"))


def first_alternative(text):
    """The first of the pronunciations a phonetic lists ("a, -b", "a; b", "a (for n.)",
    "bæθ.bɑ:θ"). A "," or "." inside also marks a secondary stress; it parts two
    pronunciations when both sides or neither side hold a primary stress."""
    text = re.split(r"[;；]|, |\. | \(|\(\?", text)[0]
    text = re.split(r",(?=[^,]*-)", text)[0]
    for i, c in enumerate(text):
        if c in ",." and i > 0:
            before, after = text[:i], text[i + 1:]
            if any(m in before for m in "'ˈ") == any(m in after for m in "'ˈ"):
                return before
    return text


def substitute(text, table):
    out, i = [], 0
    while i < len(text):
        for old, new in table:
            if text.startswith(old, i):
                # a closing "i" of a word is the short "i" of happy, not ɪ
                if old == "i" and (i + 1 == len(text) or text[i + 1] in " )"):
                    new = "i"
                out.append(new)
                i += len(old)
                break
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def one_syllable_unstressed(ipa):
    """No stress mark on a word of one syllable; a closing "l", "n" or "m" after a
    consonant is a syllable of its own (ˈæpl keeps its mark)."""
    words = []
    for word in ipa.split(" "):
        syllabic = re.search("[^%sː][lnm]$" % VOWEL_LETTERS, word.replace("ˈ", "").replace("ˌ", ""))
        if len(re.findall("[%s]+" % VOWEL_LETTERS, word)) <= 1 and not syllabic:
            word = word.replace("ˈ", "").replace("ˌ", "")
        words.append(word)
    return " ".join(words)


def british_ipa(phonetic):
    """ECDICT's phonetic in the modern British notation, or "" when it cannot be used
    (a damaged one, or one that lists only part of a word)."""
    text = phonetic.replace("\xa0", " ").strip().strip("[]/ ")
    if not text:
        return ""
    text = first_alternative(text).strip()
    if text.startswith("-") or text.endswith("-"):
        return ""
    for old, new in (("ә", "ə"), ("є", "e"), ("ε", "e"), ("ɛ", "e"), ("ɝ", "ɜː"), ("ɚ", "ə"), ("'", "ˈ"),
                     ("ˊ", "ˈ"), (",", "ˌ"), (".", "ˌ"), ("g", "ɡ"), ("(r)", ""), ("-", ""), ("ɒ:", "ɔː"),
                     ("ɒː", "ɔː"), ("ə:", "ɜː"), ("əː", "ɜː"), ("a:", "ɑː"), (":", "ː")):
        text = text.replace(old, new)
    text = " ".join(text.split())
    # American r-coloured vowels ("ˈsɜrˌveɪd") are British long vowels.
    text = re.sub("([ɜɑ])ː?r(?![%s])" % VOWEL_LETTERS, "\\1ː", text)
    if ("ɪ" in text or "ʊ" in text) and not OLD_DIPHTHONG.search(text):
        text = substitute(text, MODERN_FIXES)
    else:
        text = substitute(text, OLD_NOTATION)
    text = re.sub("ɜ(?!ː)", "ɜː", text).replace("ɪː", "iː").replace("ʊː", "uː")
    # One stress mark before a syllable ("''vækjuəm"): the primary one when both are there;
    # none after a word's last syllable.
    text = re.sub("[ˈˌ]{2,}", lambda m: "ˈ" if "ˈ" in m.group() else "ˌ", text)
    text = re.sub("[ˈˌ]+(?= |$)", "", text)
    if not text or any(c not in IPA_LETTERS for c in text) or not re.search("[%s]" % VOWEL_LETTERS, text):
        return ""
    if re.search("j(?![%s])" % VOWEL_LETTERS, text):
        return ""  # "j" before no vowel: a damaged "əʊ" or "ʊ" of the source
    return one_syllable_unstressed(text)


def tidy_espeak(ipa):
    """espeak-ng's British IPA in the dictionary's notation, stress marks moved from the
    vowel to the start of the syllable."""
    ipa = ipa.strip()
    for old, new in (("ɛː", "eə"), ("ɛ", "e"), ("ɹ", "r"), ("ɐ", "ə"), ("ᵻ", "ɪ"), ("ɾ", "t"), ("ʔ", ""),
                     ("iə", "ɪə"), ("ɡ", "ɡ"), ("g", "ɡ")):
        ipa = ipa.replace(old, new)
    ipa = re.sub(r"a(?![ɪʊ])", "æ", ipa)
    # Foreign vowels and palatal marks of its other languages' rules in the British set.
    ipa = re.sub("o(?!ʊ)", "ɒ", ipa).replace("oʊ", "əʊ").replace("ʲ", "")
    ipa = re.sub("ɔ(?![ːɪ])", "ɒ", ipa)
    vowels = set(VOWEL_LETTERS + "ː")
    chars = list(ipa)
    i = 0
    while i < len(chars):
        if chars[i] in "ˈˌ":
            j = i
            while j > 0 and chars[j - 1] not in vowels and chars[j - 1] != " ":
                j -= 1
            # one consonant before the vowel unless the run starts the word
            if j > 0 and chars[j - 1] != " " and i - j > 1:
                j = i - 1
            chars.insert(j, chars.pop(i))
        i += 1
    return one_syllable_unstressed("".join(chars))


def espeak_ipa(program, words):
    """word -> British IPA from espeak-ng, a process for each batch of words. espeak-ng
    prints a line per clause, so punctuation is given to it as blanks, and a batch whose
    lines still do not match its words is halved until they do (a single word's lines are
    joined)."""
    if not program or not words:
        return {}

    def run(batch):
        text = "\n\n".join(re.sub(r"[.,;:!?()\"]", " ", w) for w in batch) + "\n"
        try:
            out = subprocess.run([program, "-q", "--ipa", "-v", "en-gb", "--stdin"], input=text.encode("utf-8"),
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=600,
                                 check=False).stdout
        except (OSError, subprocess.TimeoutExpired):
            return None
        return [l for l in out.decode("utf-8", "replace").split("\n") if l.strip()]

    result = {}
    pending = [list(words[i:i + 2000]) for i in range(0, len(words), 2000)]
    while pending:
        batch = pending.pop()
        lines = run(batch)
        if lines is None:
            return result
        if len(lines) == len(batch):
            result.update((w, tidy_espeak(l)) for w, l in zip(batch, lines))
        elif len(batch) == 1:
            result[batch[0]] = tidy_espeak(" ".join(l.strip() for l in lines))
        else:
            pending += [batch[:len(batch) // 2], batch[len(batch) // 2:]]
    return result


# --- Chinese meanings -----------------------------------------------------------------

# The card wraps the meaning at 24 widths of a "c"; a Chinese character is about two of
# them. A meaning is cut to three such lines, at the end of a sense.
CARD_LINE = 24
MEANING_WIDTH = 3 * CARD_LINE
SENSES_PER_PART = 3

POS_LABEL = re.compile(r"^((?:[a-z]+\.)(?:\s*&\s*[a-z]+\.)?)\s*(.*)$")
DOMAIN_TAG = re.compile(r"^\[[^\]]*\]\s*")
POS_NAMES = {"a.": "adj.", "ad.": "adv.", "v.aux.": "aux.", "vbl.": "v."}

# ECDICT's markup inside a translation: line breaks written as "\n" or "<br />", book
# titles "<<圣经>>", usage labels "<美>", "<主英>", "<口>" and cross-references "=word".
LINE_BREAK = re.compile(r"\\r\\n|\\n|\r\n|\n|\r|<br\s*/?>")
BOOK_TITLE = re.compile(r"<<([^<>]+)>>")
USAGE_LABEL = re.compile(r"<([^<>\s]{1,12})>")
CROSS_REFERENCE = re.compile(r"(?<![A-Za-z])=\s*(?=[A-Za-z])")
LEADING_LABELS = re.compile(r"^((?:（[^（）]{1,12}）)+)\s*([a-z]+\.(?:\s*&\s*[a-z]+\.)?)\s*")
SEE_ALSO = re.compile(r"^((?:（[^（）]{1,12}）\s*)*)同 ([A-Za-z][A-Za-z' .-]*)$")


def plain_line(line):
    """One line of a translation without the source's markup, in the plain forms a Chinese
    dictionary uses: 《圣经》, （美）, "同 word"; a label in front of the part of speech goes
    behind it ("<德> n.教育小说" is "n. （德）教育小说")."""
    line = BOOK_TITLE.sub(r"《\1》", line)
    line = USAGE_LABEL.sub(r"（\1）", line)
    line = CROSS_REFERENCE.sub(lambda m: "，同 " if re.match("[\u4e00-\u9fff]", line[m.start() - 1:m.start()]) else "同 ",
                               line)
    line = line.replace("\\", "").replace("<", "").replace(">", "")
    return LEADING_LABELS.sub(lambda m: m.group(2) + " " + m.group(1), line.strip())


def text_width(text):
    return sum(2 if ord(c) > 0x2e80 else 1 for c in text)


def split_senses(text):
    """The senses of one line, split at commas and semicolons outside brackets."""
    senses, depth, current = [], 0, []
    for c in text:
        if c in "(（[【":
            depth += 1
        elif c in ")）]】":
            depth = max(0, depth - 1)
        if depth == 0 and c in ",，;；":
            senses.append("".join(current))
            current = []
        else:
            current.append(c)
    senses.append("".join(current))
    return [" ".join(s.split()) for s in senses if s.strip()]


def translation_parts(translation):
    """ECDICT's translation as [(part of speech label or "", [sense, ...]), ...]: one part
    a line; lines of a subject field ("[计] ...", "[网络] ...") only when there is nothing
    else, without their tag; lines without a part of speech only when no line has one
    (such a line among labelled ones is usually an abbreviation's meaning)."""
    lines = LINE_BREAK.split(translation)
    plain, tagged = [], []
    for line in lines:
        line = plain_line(line)
        if not line:
            continue
        (tagged if DOMAIN_TAG.match(line) else plain).append(line)
    if not plain:
        plain = [DOMAIN_TAG.sub("", l) for l in tagged[:1]]
    parts = []
    labelled = any(POS_LABEL.match(l) for l in plain)
    for line in plain:
        m = POS_LABEL.match(line)
        if labelled and not m:
            continue  # a line without a part of speech among labelled ones: another word's
        label, rest = (m.group(1), m.group(2)) if m else ("", line)
        label = POS_NAMES.get(label, label)
        rest = rest.replace("[", "（").replace("]", "）").replace("$", "")
        senses = split_senses(rest)
        if senses:
            parts.append((label, senses))
    return parts


def see_also_resolved(parts, translation_of):
    """A part whose senses all send the reader to one other word ("n. （主英）同
    popularization") takes that word's senses of the same part of speech (else of its first
    part), behind the labels; `translation_of(word)` gives a word's translation or None. A
    word it cannot find stays named."""
    out = []
    for label, senses in parts:
        refs = [SEE_ALSO.match(sense) for sense in senses]
        targets = {m.group(2).strip().lower() for m in refs if m}
        target = translation_of(targets.pop()) if all(refs) and len(targets) == 1 else None
        found = [p for p in translation_parts(target)] if target else []
        if found:
            same = [t for l, t in found if l == label]
            taken = (same or [found[0][1]])[0]
            taken = ["".join(refs[0].group(1).split()) + taken[0]] + taken[1:]
            out.append((label, taken))
        else:
            out.append((label, senses))
    return out


def card_meaning(parts, width=MEANING_WIDTH):
    """The meaning of the card: "n. 罚款，罚金；adj. 好的，晴朗的", each part of speech with
    up to three senses, cut after the last whole sense that fits the width (the first
    sense always stays)."""
    out = ""
    for label, senses in parts:
        piece = ""
        for sense in senses[:SENSES_PER_PART]:
            longer = piece + "，" + sense if piece else (label + " " + sense if label else sense)
            if (out or piece) and text_width(out + "；" + longer if out else longer) > width:
                break
            piece = longer
        if not piece:
            break
        out = out + "；" + piece if out else piece
    return out


# --- inflected forms ------------------------------------------------------------------

FORM_NAMES = {"p": "过去式", "d": "过去分词", "i": "现在分词", "3": "第三人称单数", "r": "比较级",
              "t": "最高级", "s": "复数"}
ENDINGS = (("ing", ((3, ""), (3, "e"), (4, ""))), ("er", ((2, ""), (2, "e"), (3, "y"), (3, ""))),
           ("est", ((3, ""), (2, ""), (4, "y"))), ("s", ((1, ""), (2, ""), (3, "y"))),
           ("ed", ((1, ""), (2, ""), (3, "y"), (3, ""))))


def suffix_candidates(word):
    """The base forms that the program's suffix rules try for a word (the order of the
    sentence encoder)."""
    for ending, rules in ENDINGS:
        if word.endswith(ending):
            return [word[:len(word) - cut] + add for cut, add in rules if cut <= len(word)]
    return []


def exchange_forms(exchange):
    """ECDICT's exchange field ("p:went/d:gone/3:goes/0:go/1:p") -> {form: set of kinds};
    the base ("0") and the kinds of the row's own form ("1") are left out."""
    forms = {}
    for item in exchange.split("/"):
        kind, _, form = item.partition(":")
        form = form.strip()
        if kind in FORM_NAMES and form:
            forms.setdefault(form, set()).add(kind)
    return forms


def form_note(base, kinds):
    order = "pdi3rts"
    return base + "的" + "和".join(FORM_NAMES[k] for k in sorted(kinds, key=order.index))


# --- WordNet --------------------------------------------------------------------------

WORDNET_POS = (("noun", "n."), ("verb", "v."), ("adj", "adj."), ("adv", "adv."))


def read_wordnet_phrases(folder):
    """The phrases (lemmas of two or more words) of the WordNet index files."""
    phrases = set()
    for name, _ in WORDNET_POS:
        path = os.path.join(folder, "index." + name)
        if not os.path.exists(path):
            raise SourceError("%s: missing (a WordNet dict folder holds index.noun ... index.adv)" % path)
        with open(path, encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                lemma = line.split(" ", 1)[0]
                if "_" in lemma:
                    phrases.add(lemma.replace("_", " "))
    return phrases


def read_wordnet_senses(folder, lemmas):
    """lemma -> [(part of speech label, [(definition, [example, ...]), ...]), ...] for the
    given lower-case lemmas, from the index and data files."""
    wanted = {l.replace(" ", "_"): l for l in lemmas}
    result = {}
    for name, label in WORDNET_POS:
        offsets = {}
        with open(os.path.join(folder, "index." + name), encoding="latin-1") as f:
            for line in f:
                lemma = line.split(" ", 1)[0]
                if line.startswith(" ") or lemma not in wanted:
                    continue
                fields = line.split()
                synsets, pointers = int(fields[2]), int(fields[3])
                offsets[lemma] = fields[6 + pointers:6 + pointers + synsets]
        if not offsets:
            continue
        needed = {o for synsets in offsets.values() for o in synsets}
        glosses = {}
        path = os.path.join(folder, "data." + name)
        if not os.path.exists(path):
            raise SourceError("%s: missing (needed for the built-in entries)" % path)
        with open(path, encoding="latin-1") as f:
            for line in f:
                offset = line.split(" ", 1)[0]
                if offset in needed and "|" in line:
                    glosses[offset] = line.split("|", 1)[1].strip()
        for lemma, synset_offsets in offsets.items():
            senses = [split_gloss(glosses[o]) for o in synset_offsets if o in glosses]
            if senses:
                result.setdefault(wanted[lemma], []).append((label, senses))
    return result


def split_gloss(gloss):
    """A WordNet gloss -> (definition, [example, ...]): the examples are its quoted parts."""
    examples = re.findall(r'"([^"]+)"', gloss)
    definition = re.sub(r'"[^"]*"', "", gloss)
    definition = "; ".join(p.strip() for p in definition.split(";") if p.strip())
    return definition, [e.strip() for e in examples]


# --- built-in entries -----------------------------------------------------------------

SENSES_PER_ENTRY_PART = 4


def cdata(tag, value):
    return "<%s><![CDATA[%s]]></%s>" % (tag, value.replace("]]>", "]] >"), tag)


def dic_entry(headword, phonetic, parts, senses):
    """The entry file of one word: one word block with its title, phonetic and an item
    per part of speech: the Chinese senses as the item's lead-in, WordNet's definitions
    with an example each."""
    def wordnet_label(label):
        return "v." if label in ("vt.", "vi.") else label  # WordNet has one verb

    items = []  # (label, chinese senses, wordnet senses)
    used = set()
    for label, chinese in parts:
        english = []
        key = wordnet_label(label)
        for wn_label, wn_senses in senses:
            if wn_label == key and key not in used:
                english = wn_senses
                used.add(key)
        items.append((label, chinese, english))
    for wn_label, wn_senses in senses:
        if wn_label not in used:
            items.append((wn_label, [], wn_senses))
    lines = ["<单词块>", cdata("单词", headword), cdata("单词原型", headword)]
    if phonetic:
        lines += ["<单词音标>", cdata("词典音标", phonetic), "</单词音标>"]
    lines.append("<单词解释块>")
    for label, chinese, english in items:
        lines.append("<单词项>")
        if label:
            lines.append(cdata("单词词性", label))
        if chinese:
            lines.append(cdata("预解释", "，".join(chinese)))
        if english:
            lines.append("<基本词义>")
            for definition, examples in english[:SENSES_PER_ENTRY_PART]:
                lines.append(cdata("解释项", definition))
                if examples:
                    lines += ["<例句>", cdata("例句原型", examples[0]), "</例句>"]
            lines.append("</基本词义>")
        lines.append("</单词项>")
    lines += ["</单词解释块>", "</单词块>"]
    return "\r\n".join(lines) + "\r\n"


# --- our own entries ------------------------------------------------------------------

def read_overlay(path):
    entries = []
    if not path:
        return entries
    try:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                parts = [p.strip() for p in line.split("|")]
                if len(parts) != 3 or not parts[0] or not parts[2]:
                    raise SourceError("%s:%d: expected \"headword | IPA | meaning\"" % (path, number))
                entries.append(tuple(parts))
    except (OSError, UnicodeDecodeError) as e:
        raise SourceError("%s: %s" % (path, e)) from e
    return entries


# --- output ---------------------------------------------------------------------------

HEADWORD = re.compile(r"^[A-Za-z](?:[A-Za-z' .-]*[A-Za-z.])?$")
# Pieces that the corpora count as words but that are no headword of their own.
NOT_HEADWORDS = {"n't"}

# Exam grades as the program names them, and the ECDICT tag that feeds each list. ECDICT's
# 考研 list (ky) has no grade of its own.
EXAM_TAGS = ((1, "zk"), (2, "gk"), (3, "cet4"), (4, "cet6"), (5, "ielts"), (6, "toefl"), (7, "gre"))
# Frequency stars by rank among the single-word headwords, most frequent first: 3,200
# words of three to five stars and 14,200 in all.
STAR_BANDS = ((5, 1000), (4, 2000), (3, 3200), (2, 7000), (1, 14200))


def parse_bands(text, levels):
    """"1000,2000,..." -> ((level, upper rank), ...), the first level first."""
    limits = [int(x) for x in text.split(",")]
    if len(limits) != len(levels) or limits != sorted(limits):
        raise ValueError("expected %d rising ranks: %s" % (len(levels), text))
    return tuple(zip(levels, limits))


def band_of(rank, bands):
    for level, limit in bands:
        if rank <= limit:
            return level
    return None


def clean(text, forbidden):
    for c in forbidden:
        text = text.replace(c, "")
    return " ".join(text.split())


def entry_text(entries):
    """"$" and every entry followed by "$", sorted by headword without regard to case."""
    ordered = sorted(entries, key=lambda e: (e[0].lower(), e[0]))
    return "$" + "".join("%s[%s]%s$" % e for e in ordered)


def word_list_text(words):
    return "$" + "".join(w + "$" for w in words) if words else ""


def write_all(files):
    """Writes every (path, text) as GB18030: all are written to temporary files first and
    only then put in place, so a failure leaves the old files."""
    staged = []
    try:
        for path, text in files:
            folder = os.path.dirname(path)
            os.makedirs(folder, exist_ok=True)
            fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
            staged.append((tmp, path))
            with os.fdopen(fd, "wb") as f:
                f.write(text.encode("gb18030"))
                f.flush()
                os.fsync(f.fileno())
            os.chmod(tmp, 0o644)
        for tmp, path in staged:
            os.replace(tmp, path)
        staged = []
    finally:
        for tmp, _ in staged:
            if os.path.exists(tmp):
                os.unlink(tmp)


def choose_rows(rows):
    """One row per lower-case headword: the most frequent spelling (China over china when
    China is ranked better), else the first."""
    chosen = {}
    for row in rows:
        word = row["word"].strip()
        if not HEADWORD.match(word) or word.lower() in NOT_HEADWORDS:
            continue
        row["word"] = word
        key = word.lower()
        held = chosen.get(key)
        if held is None or (rank_of(row) and (not rank_of(held) or rank_of(row) < rank_of(held))):
            chosen[key] = row
    return chosen


def build(args):
    by_key = choose_rows(read_ecdict(args.ecdict))
    phrases = read_wordnet_phrases(args.wordnet) if args.wordnet else set()
    overlay = read_overlay(args.overlay)

    entries = {}  # lower-case headword -> [headword, IPA, meaning]
    parts_of = {}  # lower-case headword -> translation parts (for the built-in entries)
    ranks, tags = {}, {}
    # Words: every single word with a frequency rank or an exam tag, and a meaning.
    def translation_of(word):
        row = by_key.get(word)
        return row["translation"] if row else None

    def parts_of_row(row):
        return see_also_resolved(translation_parts(row["translation"]), translation_of)

    for key, row in by_key.items():
        if " " in key or not (rank_of(row) or row["tag"].split()):
            continue
        parts = parts_of_row(row)
        if not parts:
            continue
        entries[key] = [row["word"], british_ipa(row["phonetic"]), card_meaning(parts)]
        parts_of[key] = parts
        ranks[key] = rank_of(row)
        tags[key] = set(row["tag"].split())
    # Irregular forms that the suffix rules do not bring back to anything: "went" for go.
    irregular = {}
    for key in list(entries):
        for form, kinds in exchange_forms(by_key[key]["exchange"]).items():
            f = form.lower()
            if f in entries or f in irregular or not HEADWORD.match(form) or " " in form:
                continue
            if any(c in entries for c in suffix_candidates(f)):
                continue
            irregular[f] = (form, key, kinds)
    for f, (form, key, kinds) in sorted(irregular.items()):
        own = by_key.get(f)
        note = form_note(entries[key][0], kinds)
        meaning = card_meaning([("", [note])] + parts_of[key])
        entries[f] = [form, british_ipa(own["phonetic"]) if own else "", meaning]
    # Phrases of WordNet that ECDICT translates.
    phrase_keys = set()
    for p in sorted(phrases):
        row = by_key.get(p)
        if row is None or len(p.split(" ")) > 3:
            continue
        parts = parts_of_row(row)
        if not parts:
            continue
        word_ipas = [british_ipa(by_key[w]["phonetic"]) if w in by_key else "" for w in p.split(" ")]
        entries[p] = [row["word"], " ".join(word_ipas) if all(word_ipas) else british_ipa(row["phonetic"]),
                      card_meaning(parts, width=2 * MEANING_WIDTH)]
        phrase_keys.add(p)
    # Our own entries win.
    own_keys = set()
    for headword, ipa, meaning in overlay:
        key = headword.lower()
        known = entries.get(key)
        entries[key] = [headword, ipa or (known[1] if known else ""), meaning]
        own_keys.add(key)
        if " " in headword or "-" in headword:
            phrase_keys.add(key)

    missing = sorted(k for k, e in entries.items() if not e[1])
    found = espeak_ipa(args.espeak, [entries[k][0] for k in missing])
    for k in missing:
        entries[k][1] = found.get(entries[k][0], "")

    rows = {}
    for key, (headword, ipa, meaning) in entries.items():
        row = (clean(headword, "$[]#^*@~"), clean(ipa, "$[]"), clean(meaning, "$"))
        if row[0] and row[2]:
            rows[key] = row

    setting = os.path.join(args.out, "SETTING")
    level = os.path.join(setting, "Level")
    files = [(os.path.join(setting, "lib.dll"), entry_text(rows.values())),
             (os.path.join(setting, "wg.dll"), entry_text([r for k, r in rows.items() if k in phrase_keys]))]

    ranked = sorted((r, k) for k, r in ranks.items() if r and k in rows)
    stars = {n: [] for n in range(1, 6)}
    for position, (_, key) in enumerate(ranked, 1):
        star = band_of(position, args.star_bands)
        if star:
            stars[star].append(rows[key][0])
    for n, words in stars.items():
        files.append((os.path.join(level, "%d.dat" % n), word_list_text(words)))
    grades = {n: sorted((rows[k][0] for k, t in tags.items() if tag in t and k in rows), key=str.lower)
              for n, tag in EXAM_TAGS}
    for n, words in grades.items():
        files.append((os.path.join(level, "S%d.dat" % n), word_list_text(words)))

    if args.dic:
        own = sorted(own_keys & set(rows))
        senses = read_wordnet_senses(args.wordnet, [k for k in own if not rows[k][0][0].isupper()])
        for key in own:
            headword, ipa, meaning = rows[key]
            if headword[0].isupper() or key not in parts_of:
                parts = translation_parts(meaning)  # a name, or a word ECDICT lacks: our meaning
            else:
                parts = parts_of[key]
            files.append((os.path.join(args.out, "Dic", headword[0], headword + ".txt"),
                          dic_entry(headword, ipa, parts, senses.get(key, []))))

    write_all(files)
    print("dictionary: %d entries (%d with IPA), %d phrases, %d irregular forms, %d words with stars, "
          "exam lists %s%s"
          % (len(rows), sum(1 for r in rows.values() if r[1]), len(phrase_keys & set(rows)), len(irregular),
             sum(len(w) for w in stars.values()),
             " ".join("S%d=%d" % (n, len(w)) for n, w in grades.items()),
             ", %d built-in entries" % len(own_keys & set(rows)) if args.dic else ""))
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--ecdict", required=True)
    parser.add_argument("--wordnet", default="")
    parser.add_argument("--overlay", default="")
    parser.add_argument("--espeak", default="espeak-ng")
    parser.add_argument("--dic", action="store_true",
                        help="write the built-in entries Dic/<c>/<word>.txt of the overlay's words")
    parser.add_argument("--star-bands", default=",".join(str(b[1]) for b in STAR_BANDS),
                        help="highest rank of five stars, four stars, ... one star")
    parser.add_argument("--out", required=True, help="the program folder")
    args = parser.parse_args(argv)
    try:
        args.star_bands = parse_bands(args.star_bands, (5, 4, 3, 2, 1))
    except ValueError as e:
        parser.error(str(e))
    if args.dic and not args.wordnet:
        parser.error("--dic needs --wordnet")
    try:
        return build(args)
    except SourceError as e:
        print("quorlen_dictconv: %s; nothing written" % e, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
