#!/usr/bin/env python3
"""Collects the numbered interface texts quoted in the documents of DOCS_DIR into the string table.

Developer tool, not run by the build. Usage:

    scripts/collect_strings.py DOCS_DIR [--write resources/strings/pt.tsv] [--report]

Every quoted text that stands next to its number is a candidate: `text 707 "..."`,
`string 452 ("...")`, `"..." (text 371)`, `"..." (452)`, lists that go on from such a mention
(`text 398 "A", 399 "B"`), and table rows where one cell is the number and the next the text.
Candidates are graded by how clearly the number is a text number; bare `N "..."` pairs are only
taken when they repeat a clearer mention or sit in a list or table that holds clear ones.

Where the documents give one number different wordings, the wording of the chapter that owns the
text holds: the decisions taken by hand are in RESOLVED below. The report lists every number with
more than one wording and every candidate that was left out, for review.
"""

import argparse
import collections
import glob
import os
import re
import sys

Q = r'"([^"\n]*)"'
NUM = r'(\d{1,4})'
WORD = r'(?:[Ss]trings?|[Tt]exts?|[Tt]exto)'
ONE = r'(?:[Ss]tring|[Tt]ext|[Tt]exto|id|rule text)(?!s)'  # one number, not an enumeration

# Grades: 3 clear, 2 likely (taken when no clear mention exists), 1 bare (reviewed by hand).
# A number directly followed by a quoted text owns that text, never the one before it.
OWNS_NEXT = r'(?!\s*\(?\s*")'
NOT_RANGE = r'(?!\s*(?:to|a|-|–)\s*\d)'
PATTERNS = [
    # text 707 "..."  /  string 452 ("...")  /  text 15: "..."
    (3, re.compile(r'\b' + WORD + r'\s+' + NUM + r'\s*[(:=]?\s*' + Q), 'num-text'),
    # "..." (text 371)  /  "..." (string 946; ...)
    (3, re.compile(Q + r'\s*\(\s*(?:string-table\s+)?' + ONE + r'\s+' + NUM + r'\b' + NOT_RANGE
                   + r'(?=\s*[);]|,\s*(?:code|which|ending|with|the|in|looked|each))'), 'text-(num)'),
    # "..." (text 360, `CAIX`) and the like: the quoted text may be a short code instead
    (2, re.compile(Q + r'\s*\(\s*(?:string-table\s+)?' + ONE + r'\s+' + NUM + r'\b' + NOT_RANGE), 'text-(num,)'),
    # "..." (452)  /  ("...", 251)
    (2, re.compile(r'\(\s*' + Q + r',\s*' + NUM + r'\)'), '(text,num)'),
    (2, re.compile(Q + r'\s*\(' + NUM + r'\)'), 'text(num)'),
    # "Barra " (267, with its trailing blank)  /  "Oval" (353; "OVAL")
    (2, re.compile(Q + r'\s*\(' + NUM + r'(?=[,;]\s*(?!\d))'), 'text(num,)'),
    # ("...", text 747)  /  "...", text 925;
    (2, re.compile(Q + r',\s*' + ONE + r'\s+' + NUM + r'\b' + NOT_RANGE + r'(?=\s*[);])'), 'text,num;'),
    # "...", text 707  /  "..." text 707
    (1, re.compile(Q + r',?\s+' + ONE + r'\s+' + NUM + r'\b' + NOT_RANGE + OWNS_NEXT), 'text,num'),
]
# A list that goes on from a clear mention: , 399 "..."  /  or 400 "..."  /  / 459 "..."
CHAIN = re.compile(r'\)?\s*(?:,|;|/|\bor\b|\band\b|,\s*and\b|,\s*or\b)\s*(?:' + WORD + r'\s+)?' + NUM
                   + r'\s*\(?\s*' + Q)
BARE = re.compile(r'(?<![\w.,\-·])' + NUM + r'\s+\(?' + Q)

CHAPTER = re.compile(r'^#\s+\w+\s+(\d+)\.(\d+)')  # a numbered chapter heading: subsystem.number
GROOVE_CODE = re.compile(r'^[A-Z]{4}$')

# Numbers whose wording differs between the chapters, decided by the chapter that owns the text.
# number -> text
RESOLVED = {
    # The grid row ends in a blank; the label comparison that drops it trims the text, not the table.
    269: 'Tipo de Canal ',
}

# Candidates known not to be texts of the table (number, text).
REJECT = {
    # two-letter groove abbreviations written beside the number of the groove name
    (354, 'OS'), (359, 'DH'), (360, 'CT'), (361, 'CH'), (369, 'CG'), (370, 'DB'), (371, 'SL'),
    # column widths in twips written like text numbers
    (450, 'Un.'), (2100, 'Valor'), (2700, 'Variável'),
}

# Texts the documents give in words rather than as a quoted text beside its number.
ADDED = {
    # "the label "Arquivo" (text 334 without its trailing blank)"
    334: 'Arquivo ',
    # the old groove names 224 to 236: 229, 230 and 232 read the same as 353, 354 and 364
    230: 'Oval Sueco',
    # "equals text 610 of the string table ("Ekelund" in every language block)"
    610: 'Ekelund', 1610: 'Ekelund', 2610: 'Ekelund', 3610: 'Ekelund',
    # "text 544 reads "rpm" in all four blocks"
    1544: 'rpm', 2544: 'rpm', 3544: 'rpm',
    # notes window: "Nota:", 926 and ":"
    926: 'Nota',
    # "text 967 followed by ":", "Fator transformação EBS - EL:""
    967: 'Fator transformação EBS - EL',
    # the legend: text 969 cut at every ";" gives the lines "Legenda:", an empty line, four lines
    # and a final line break
    969: 'Legenda:;;EBS = estrutura bruta de solidificação;EL = estrutura laminada;'
         'Fator transformação = alongamento;Fator transformação é o índice de compactação;',
    # Spanish groove names the documents name: the oval, the Swedish oval, the horizontal diamond,
    # the square, and the names both blocks share
    1353: 'Óvalo', 1354: 'Óvalo hexagonal', 1359: 'Rombo horizontal', 1364: 'Redondo',
    1370: 'Dogbone', 1371: 'Slit', 1372: 'Cuadrado',
    # English texts the documents quote by number
    2232: 'Round', 2364: 'Round H', 2246: 'Width', 2674: 'Work',
}


class Candidate:
  __slots__ = ('number', 'text', 'grade', 'kind', 'file', 'line', 'chapter', 'context')

  def __init__(self, number, text, grade, kind, file, line, chapter, context):
    self.number, self.text, self.grade, self.kind = number, text, grade, kind
    self.file, self.line, self.chapter, self.context = file, line, chapter, context

  def where(self):
    return '%s:%d (chapter %s)' % (self.file, self.line, self.chapter or '-')


def scan_line(line):
  """Yields (grade, kind, number, text, start, end) for one line of a document."""
  taken = []  # spans of quoted texts already paired

  def overlaps(s, e):
    return any(not (e <= a or s >= b) for a, b in taken)

  found = []
  for grade, rx, kind in PATTERNS:
    for m in rx.finditer(line):
      if kind in ('num-text',):
        number, text, qs = int(m.group(1)), m.group(2), m.start(2) - 1
      else:
        number, text, qs = int(m.group(2)), m.group(1), m.start(1) - 1
      qe = qs + len(text) + 2
      if overlaps(qs, qe):
        continue
      taken.append((qs, qe))
      found.append((grade, kind, number, text, m.start(), m.end()))
  # lists going on from a graded mention
  changed = True
  while changed:
    changed = False
    for item in list(found):
      end = item[5]
      m = CHAIN.match(line, end)
      if not m:
        continue
      qs = m.start(2) - 1
      qe = m.end(2) + 1
      if overlaps(qs, qe):
        continue
      taken.append((qs, qe))
      found.append((item[0], 'list', int(m.group(1)), m.group(2), m.start(), m.end()))
      changed = True
  for m in BARE.finditer(line):
    qs = m.start(2) - 1
    qe = m.end(2) + 1
    if overlaps(qs, qe):
      continue
    found.append((1, 'bare', int(m.group(1)), m.group(2), m.start(), m.end()))
  return found


def table_cells(line):
  if not line.startswith('|'):
    return None
  return [c.strip() for c in line.strip().strip('|').split('|')]


SEPARATOR = re.compile(r'^\|[\s:|-]+\|?\s*$')
NUMBER_HEADER = re.compile(r'^(`?IDRestring`?|string id|text number|text id)$', re.I)
TEXT_HEADER = re.compile(r'^(text|name|name \(string table\)|name shown|portuguese display name)$', re.I)
CAPTION_HEADER = re.compile(r'caption|text|label|header|title|name|groove type|message|entries|entry|unit|'
                            r'stored type', re.I)
CELL_LIST_ITEM = re.compile(r'(?:^|,|;|\band\b)\s*' + NUM + r'\s+"([^"]*)"')
CELL_TEXT = re.compile(r'^\(?"([^"]*)"\)?$')
CELL_NUM_TEXT = re.compile(r'^' + NUM + r'\s+\(?"([^"]*)"')


RESULT_HEADER = re.compile(r'^(result text|text number)$', re.I)


def language_offset(h):
  h = h.strip().lower()
  if h == 'portuguese':
    return 0
  m = re.fullmatch(r'(spanish|english|spanish variant) \(\+(1000|2000|3000)\)', h)
  return int(m.group(2)) if m else None


def table_pairs(header, cells):
  """Pairs from one table row: a column of text numbers beside a column of texts, or cells that
  read `N "text"` in a caption column."""
  if len(header) != len(cells):
    return
  nums = [i for i, h in enumerate(header) if NUMBER_HEADER.match(h.strip())]
  texts = [i for i, h in enumerate(header) if TEXT_HEADER.match(h.strip())]
  if len(nums) == 1 and len(texts) == 1:
    n = re.fullmatch(r'\d{1,4}', cells[nums[0]])
    t = CELL_TEXT.match(cells[texts[0]])
    if n and t:
      yield int(n.group(0)), t.group(1), 3, 'table'
  # one column per language block: | ... | 685 | QD | CD | SQ | CD |
  langs = [(i, language_offset(h)) for i, h in enumerate(header)]
  langs = [(i, o) for i, o in langs if o is not None]
  result = [i for i, h in enumerate(header) if RESULT_HEADER.match(h.strip())]
  if langs and len(result) == 1 and re.fullmatch(r'\d{1,4}', cells[result[0]]):
    number = int(cells[result[0]])
    for i, offset in langs:
      t = CELL_TEXT.match(cells[i])
      text = t.group(1) if t else cells[i]
      if text and not text.startswith('`'):
        yield number + offset, text, 3, 'language-table'
  # | `routine` | 477-480 | "a", "b" / "c", "d" | ...: the Portuguese and the Spanish texts of a range
  ids = [i for i, h in enumerate(header) if h.strip().lower() == 'portuguese ids']
  both = [i for i, h in enumerate(header) if h.strip().lower() == 'texts (portuguese / spanish)']
  if len(ids) == 1 and len(both) == 1:
    r = re.fullmatch(r'(\d{1,4})\s*-\s*(\d{1,4})', cells[ids[0]])
    halves = cells[both[0]].split(' / ')
    if r and len(halves) == 2:
      first, last = int(r.group(1)), int(r.group(2))
      for offset, half in zip((0, 1000), halves):
        texts_ = re.findall(Q, half)
        if len(texts_) == last - first + 1 and '...' not in half:
          for k, text in enumerate(texts_):
            yield first + k + offset, text, 3, 'translation-table'
  for i, cell in enumerate(cells):
    if CELL_NUM_TEXT.match(cell) and CAPTION_HEADER.search(header[i]):
      for m in CELL_LIST_ITEM.finditer(cell):
        yield int(m.group(1)), m.group(2), 2, 'caption-cell'


def collect(docs):
  cands = []
  files = sorted(glob.glob(os.path.join(docs, '*.md')))
  for path in files:
    name = os.path.basename(path)
    chapter = None
    header = None
    with open(path, encoding='utf-8') as f:
      for lineno, line in enumerate(f, 1):
        line = line.rstrip('\n')
        m = CHAPTER.match(line)
        if m:
          chapter = '%s.%s' % (m.group(1), m.group(2))
        for grade, kind, number, text, s, e in scan_line(line):
          ctx = line[max(0, s - 60):min(len(line), e + 60)]
          cands.append(Candidate(number, text, grade, kind, name, lineno, chapter, ctx))
        cells = table_cells(line)
        if cells is None:
          header = None
        elif SEPARATOR.match(line):
          pass
        elif header is None:
          header = cells
        else:
          for number, text, grade, kind in table_pairs(header, cells):
            cands.append(Candidate(number, text, grade, kind, name, lineno, chapter, line[:160]))
  return cands


def decide(cands):
  by_num = collections.defaultdict(list)
  for c in cands:
    if (c.number, c.text) in REJECT:
      continue
    if c.kind in ('text,num', 'text,num;') and GROOVE_CODE.match(c.text):
      continue  # a groove code written beside the text number, not the text
    by_num[c.number].append(c)

  table, conflicts, weak_only = {}, {}, {}
  for number, cs in sorted(by_num.items()):
    top = max(c.grade for c in cs)
    if number in RESOLVED:
      table[number] = RESOLVED[number]
    if top < 2:
      weak_only[number] = cs
      continue
    best = collections.Counter(c.text for c in cs if c.grade == top)
    table.setdefault(number, best.most_common(1)[0][0])
    pool = [c for c in cs if c.grade >= 2]
    if len(set(c.text for c in pool)) > 1:
      conflicts[number] = pool
  for number, text in ADDED.items():
    table.setdefault(number, text)
  return table, conflicts, weak_only


def escape(text):
  return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n').replace('\r', '\\r')


def write_table(table, path):
  with open(path, 'w', encoding='utf-8', newline='\n') as f:
    f.write('# The interface texts by number: number<TAB>text. In a text, \\t, \\n, \\r and \\\\ stand for\n')
    f.write('# a tab, a line feed, a carriage return and a backslash; blanks at either end belong to the text.\n')
    f.write('# Numbers below 1000 are the Portuguese block; from 1000, 2000 and 3000 on the Spanish, English and\n')
    f.write('# second Spanish blocks hold the few texts known of them. Lines beginning with # are ignored.\n')
    for number in sorted(table):
      f.write('%d\t%s\n' % (number, escape(table[number])))


def main():
  ap = argparse.ArgumentParser()
  ap.add_argument('docs')
  ap.add_argument('--write')
  ap.add_argument('--report', action='store_true')
  args = ap.parse_args()
  cands = collect(args.docs)
  table, conflicts, weak_only = decide(cands)
  if args.report:
    out = sys.stdout
    out.write('== %d texts, %d with differing wordings, %d numbers with bare mentions only\n'
              % (len(table), len(conflicts), len(weak_only)))
    for number, cs in sorted(conflicts.items()):
      out.write('\n-- %d -> %r%s\n' % (number, table[number], ' (resolved)' if number in RESOLVED else ''))
      by_text = collections.defaultdict(list)
      for c in cs:
        by_text[c.text].append(c)
      for text, group in by_text.items():
        out.write('   %r x%d in chapters %s\n' % (text, len(group), ' '.join(sorted(set(c.chapter or '-' for c in group)))))
        if len(group) <= 3:
          for c in group:
            out.write('      [%s] %s: %s\n' % (c.kind, c.where(), c.context))
    out.write('\n== bare mentions only\n')
    for number, cs in sorted(weak_only.items()):
      for c in cs:
        out.write('   %d %r  [%s] %s\n      %s\n' % (number, c.text, c.kind, c.where(), c.context))
  if args.write:
    write_table(table, args.write)
    print('wrote %d texts to %s' % (len(table), args.write))


if __name__ == '__main__':
  main()
