"""Reads which characters a TrueType font can draw."""

import struct

UNICODE_TABLE = (3, 1)  # the character map that every font for Windows has, in format 4


def characters(file):
    data = file.read_bytes()

    def words(offset, count):
        return struct.unpack_from(f">{count}H", data, offset)

    tables = (struct.unpack_from(">4s4xI", data, 12 + 16 * i) for i in range(words(4, 1)[0]))
    cmap = dict(tables)[b"cmap"]
    maps = (struct.unpack_from(">HHI", data, cmap + 4 + 8 * i) for i in range(words(cmap + 2, 1)[0]))
    start = cmap + next(offset for *kind, offset in maps if tuple(kind) == UNICODE_TABLE)
    size = words(start + 6, 1)[0]
    ends_at = start + 14
    firsts_at, deltas_at, jumps_at = (ends_at + 2 + size * i for i in (1, 2, 3))
    columns = (words(offset, size // 2) for offset in (firsts_at, ends_at, deltas_at, jumps_at))
    found = set()
    for segment, (first, last, delta, jump) in enumerate(zip(*columns)):
        codes = range(first, last + 1)
        glyphs = words(jumps_at + 2 * segment + jump, len(codes)) if jump else [(c + delta) & 0xFFFF for c in codes]
        found.update(chr(code) for code, glyph in zip(codes, glyphs) if glyph)
    return found
