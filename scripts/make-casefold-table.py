#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints model/casefoldtable.inc: Unicode's full case folding, as Python's
str.casefold() has it, so that the model compares answers whatever their
letter case without linking a Unicode library.

Letters that fold to one letter are listed as ranges {first, last, stride,
offset}: every stride-th letter from first to last folds to itself plus
offset. Letters that fold to several ("ß" to "ss") are listed one by one
with their folding in UTF-8.
"""
import sys
import unicodedata

single = []
several = []
for c in range(0x110000):
    if 0xD800 <= c <= 0xDFFF:
        continue
    folded = chr(c).casefold()
    if folded == chr(c):
        continue
    if len(folded) == 1:
        single.append((c, ord(folded)))
    else:
        several.append((c, folded))

print("// SPDX-License-Identifier: GPL-3.0-or-later")
print(f"// Unicode {unicodedata.unidata_version} full case folding, made by "
      "scripts/make-casefold-table.py.")
print("// Included by model/lettercase.cpp, which declares Range and Several.")
print("constexpr Range FoldRanges[] = {")
i = 0
rows = []
while i < len(single):
    first, to = single[i]
    offset = to - first
    stride = 1
    if (i + 1 < len(single) and single[i + 1][1] - single[i + 1][0] == offset
            and single[i + 1][0] - first <= 2):
        stride = single[i + 1][0] - first
    last = i
    while (last + 1 < len(single) and single[last + 1][1] - single[last + 1][0] == offset
           and single[last + 1][0] - single[last][0] == stride):
        last += 1
    rows.append(f"    {{0x{first:05X}, 0x{single[last][0]:05X}, {stride}, {offset}}},")
    i = last + 1
print("\n".join(rows))
print("};")
print("constexpr Several FoldSeveral[] = {")


def utf8(text):
    return "".join(f"\\x{b:02x}" for b in text.encode("utf-8"))


print("\n".join(f'    {{0x{c:05X}, "{utf8(f)}"}},' for c, f in several))
print("};")
