"""Adds Latin letters, digits and punctuation to a script font that lacks them.

Debian's Noto Sans Arabic, Devanagari and Thai map few or no Latin characters (Thai has not
even the digits), yet those languages show Latin names the player types, level numbers and
the untranslated "You vs Vuzeza". The game draws a text with one font, so the missing
characters are copied from Noto Sans (same design and units per em) into the script font.

The script font keeps its own glyphs, glyph ids, layout tables and hinting; the added glyphs
come after them, without their hinting instructions (those refer to the donor's functions).
Both fonts must be TrueType-outline fonts with the same units per em.
"""
import struct

LATIN_RANGES = [(0x20, 0x24F), (0x2000, 0x206F), (0x20A0, 0x20CF)]
DROPPED = {b"DSIG", b"hdmx", b"LTSH", b"VDMX", b"kern", b"vhea", b"vmtx"}  # would no longer match the glyphs

ARG_WORDS, MORE_COMPONENTS, HAVE_SCALE, HAVE_XY_SCALE, HAVE_2X2, HAVE_INSTRUCTIONS = 0x1, 0x20, 0x8, 0x40, 0x80, 0x100


class Font:
    def __init__(self, data):
        self.data = data
        count = struct.unpack(">H", data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            self.tables[tag] = data[offset:offset + length]
        if b"glyf" not in self.tables:
            raise ValueError("not a TrueType-outline font")
        head = self.tables[b"head"]
        self.units = struct.unpack(">H", head[18:20])[0]
        self.long_loca = struct.unpack(">h", head[50:52])[0] == 1
        self.count = struct.unpack(">H", self.tables[b"maxp"][4:6])[0]
        self.metrics_count = struct.unpack(">H", self.tables[b"hhea"][34:36])[0]

    def glyph(self, gid):
        loca = self.tables[b"loca"]
        if self.long_loca:
            start, end = struct.unpack(">II", loca[4 * gid:4 * gid + 8])
        else:
            start, end = (2 * v for v in struct.unpack(">HH", loca[2 * gid:2 * gid + 4]))
        return self.tables[b"glyf"][start:end]

    def metric(self, gid):
        hmtx = self.tables[b"hmtx"]
        if gid < self.metrics_count:
            return struct.unpack(">Hh", hmtx[4 * gid:4 * gid + 4])
        advance = struct.unpack(">H", hmtx[4 * (self.metrics_count - 1):4 * self.metrics_count - 2])[0]
        offset = 4 * self.metrics_count + 2 * (gid - self.metrics_count)
        return advance, struct.unpack(">h", hmtx[offset:offset + 2])[0]

    def cmap(self):
        """Unicode code point -> glyph id, from the best Unicode subtable (format 4 or 12)."""
        table = self.tables[b"cmap"]
        count = struct.unpack(">H", table[2:4])[0]
        best = None
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", table[4 + 8 * i:12 + 8 * i])
            fmt = struct.unpack(">H", table[offset:offset + 2])[0]
            if (platform, encoding) in ((3, 10), (0, 4), (0, 6)) and fmt == 12:
                best = (12, offset)
            elif (platform, encoding) in ((3, 1), (0, 3)) and fmt == 4 and best is None:
                best = (4, offset)
        if best is None:
            raise ValueError("font has no Unicode character map")
        return read_cmap12(table, best[1]) if best[0] == 12 else read_cmap4(table, best[1])


def read_cmap4(table, offset):
    segs = struct.unpack(">H", table[offset + 6:offset + 8])[0] // 2
    ends = struct.unpack(">%dH" % segs, table[offset + 14:offset + 14 + 2 * segs])
    base = offset + 16 + 2 * segs
    starts = struct.unpack(">%dH" % segs, table[base:base + 2 * segs])
    deltas = struct.unpack(">%dh" % segs, table[base + 2 * segs:base + 4 * segs])
    range_base = base + 4 * segs
    ranges = struct.unpack(">%dH" % segs, table[range_base:range_base + 2 * segs])
    mapping = {}
    for i in range(segs):
        for cp in range(starts[i], ends[i] + 1):
            if cp == 0xFFFF:
                continue
            if ranges[i] == 0:
                gid = (cp + deltas[i]) & 0xFFFF
            else:
                at = range_base + 2 * i + ranges[i] + 2 * (cp - starts[i])
                gid = struct.unpack(">H", table[at:at + 2])[0]
                gid = (gid + deltas[i]) & 0xFFFF if gid else 0
            if gid:
                mapping[cp] = gid
    return mapping


def read_cmap12(table, offset):
    groups = struct.unpack(">I", table[offset + 12:offset + 16])[0]
    mapping = {}
    for g in range(groups):
        start, end, gid = struct.unpack(">III", table[offset + 16 + 12 * g:offset + 28 + 12 * g])
        for cp in range(start, end + 1):
            mapping[cp] = gid + cp - start
    return mapping


def components(glyph):
    """Glyph ids used by a composite glyph (none for a simple one)."""
    if len(glyph) < 10 or struct.unpack(">h", glyph[:2])[0] >= 0:
        return []
    out, at = [], 10
    while True:
        flags, gid = struct.unpack(">HH", glyph[at:at + 4])
        out.append((at + 2, gid))
        at += 4 + (4 if flags & ARG_WORDS else 2)
        at += 2 if flags & HAVE_SCALE else 4 if flags & HAVE_XY_SCALE else 8 if flags & HAVE_2X2 else 0
        if not flags & MORE_COMPONENTS:
            return out


def without_instructions(glyph, remap):
    """The glyph with its hinting instructions removed and its component ids remapped."""
    if not glyph:
        return glyph
    contours = struct.unpack(">h", glyph[:2])[0]
    if contours >= 0:
        at = 10 + 2 * contours
        length = struct.unpack(">H", glyph[at:at + 2])[0]
        return glyph[:at] + b"\0\0" + glyph[at + 2 + length:]
    out = bytearray(glyph)
    parts = components(glyph)
    end = 10
    for position, gid in parts:
        out[position:position + 2] = struct.pack(">H", remap[gid])
        flags = struct.unpack(">H", glyph[position - 2:position])[0]
        end = position + 2 + (4 if flags & ARG_WORDS else 2)
        end += 2 if flags & HAVE_SCALE else 4 if flags & HAVE_XY_SCALE else 8 if flags & HAVE_2X2 else 0
        out[position - 2:position] = struct.pack(">H", flags & ~HAVE_INSTRUCTIONS)
    return bytes(out[:end])


def merge(base_data, donor_data):
    base, donor = Font(base_data), Font(donor_data)
    if base.units != donor.units:
        raise ValueError("units per em differ: %d and %d" % (base.units, donor.units))
    base_map, donor_map = base.cmap(), donor.cmap()
    wanted = {cp: gid for cp, gid in donor_map.items()
              if cp not in base_map and any(lo <= cp <= hi for lo, hi in LATIN_RANGES)}
    needed, queue = set(), list(wanted.values())
    while queue:
        gid = queue.pop()
        if gid not in needed:
            needed.add(gid)
            queue += [g for _, g in components(donor.glyph(gid))]
    remap = {gid: base.count + i for i, gid in enumerate(sorted(needed))}
    glyphs = [base.glyph(g) for g in range(base.count)] + [without_instructions(donor.glyph(g), remap) for g in sorted(needed)]
    metrics = [base.metric(g) for g in range(base.count)] + [donor.metric(g) for g in sorted(needed)]
    mapping = dict(base_map)
    mapping.update({cp: remap[gid] for cp, gid in wanted.items()})
    tables = {tag: data for tag, data in base.tables.items() if tag not in DROPPED}
    tables.update(glyph_tables(glyphs))
    tables[b"hmtx"] = b"".join(struct.pack(">Hh", a, lsb) for a, lsb in metrics)
    tables[b"hhea"] = patch(base.tables[b"hhea"], 34, ">H", len(metrics))
    tables[b"hhea"] = patch(tables[b"hhea"], 10, ">H", max(a for a, _ in metrics))
    tables[b"maxp"] = merged_maxp(base.tables[b"maxp"], donor.tables[b"maxp"], len(glyphs))
    tables[b"cmap"] = build_cmap(mapping)
    tables[b"post"] = struct.pack(">IiHhIIIII", 0x30000, *struct.unpack(">iHhIIIII", base.tables[b"post"][4:32]))
    head = patch(base.tables[b"head"], 50, ">h", 1)
    head = patch(head, 8, ">I", 0)
    tables[b"head"] = head
    os2 = tables[b"OS/2"]
    tables[b"OS/2"] = patch(patch(os2, 64, ">H", min(min(mapping), 0xFFFF)), 66, ">H", min(max(mapping), 0xFFFF))
    return assemble(tables), len(wanted)


def patch(data, offset, fmt, value):
    return data[:offset] + struct.pack(fmt, value) + data[offset + struct.calcsize(fmt):]


def glyph_tables(glyphs):
    glyf, offsets = bytearray(), []
    for g in glyphs:
        offsets.append(len(glyf))
        glyf += g + b"\0" * (-len(g) % 4)
    offsets.append(len(glyf))
    return {b"glyf": bytes(glyf), b"loca": struct.pack(">%dI" % len(offsets), *offsets)}


def merged_maxp(base, donor, count):
    out = bytearray(patch(base, 4, ">H", count))
    if struct.unpack(">I", base[:4])[0] == 0x10000:
        for offset in range(6, 32, 2):
            value = max(struct.unpack(">H", base[offset:offset + 2])[0], struct.unpack(">H", donor[offset:offset + 2])[0])
            out[offset:offset + 2] = struct.pack(">H", value)
    return bytes(out)


def build_cmap(mapping):
    bmp = sorted((cp, gid) for cp, gid in mapping.items() if cp < 0xFFFF)
    segments = []
    for cp, gid in bmp:
        if segments and cp == segments[-1][1] + 1 and gid - cp == segments[-1][2]:
            segments[-1][1] = cp
        else:
            segments.append([cp, cp, gid - cp])
    segments.append([0xFFFF, 0xFFFF, 1])
    n = len(segments)
    search = 2 ** (n.bit_length() - 1)
    body = struct.pack(">HHHH", 2 * n, 2 * search, search.bit_length() - 1, 2 * n - 2 * search)
    body += struct.pack(">%dH" % n, *(s[1] for s in segments)) + b"\0\0"
    body += struct.pack(">%dH" % n, *(s[0] for s in segments))
    body += struct.pack(">%dH" % n, *((s[2]) & 0xFFFF for s in segments))
    body += b"\0\0" * n
    fmt4 = struct.pack(">HHH", 4, 6 + len(body), 0) + body
    groups = []
    for cp, gid in sorted(mapping.items()):
        if groups and cp == groups[-1][1] + 1 and gid == groups[-1][2] + cp - groups[-1][0]:
            groups[-1][1] = cp
        else:
            groups.append([cp, cp, gid])
    fmt12 = struct.pack(">HHIII", 12, 0, 16 + 12 * len(groups), 0, len(groups))
    fmt12 += b"".join(struct.pack(">III", *g) for g in groups)
    header = struct.pack(">HH", 0, 3)
    first = 4 + 8 * 3
    records = struct.pack(">HHI", 0, 3, first) + struct.pack(">HHI", 3, 1, first) + struct.pack(">HHI", 3, 10, first + len(fmt4))
    return header + records + fmt4 + fmt12


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def assemble(tables):
    tags = sorted(tables)
    n = len(tags)
    search = 2 ** (n.bit_length() - 1)
    header = struct.pack(">IHHHH", 0x10000, n, 16 * search, search.bit_length() - 1, 16 * n - 16 * search)
    offset = 12 + 16 * n
    directory, body = b"", b""
    for tag in tags:
        data = tables[tag]
        directory += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    font = bytearray(header + directory + body)
    head_at = 12 + 16 * tags.index(b"head")
    head_offset = struct.unpack(">I", font[head_at + 8:head_at + 12])[0]
    font[head_offset + 8:head_offset + 12] = struct.pack(">I", (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF)
    return bytes(font)
