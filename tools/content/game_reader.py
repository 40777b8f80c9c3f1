"""Reads the compiled resources exactly as the game does, so the checks see what it sees."""

from languages import LABEL_ORDER


def read_story_table(text):
    """key (step + "-" + column) -> cell; raises ValueError on a duplicate key."""
    records = text.split("@;")
    columns = records[0].split("#;")[:-1]
    cells = {}
    for record in records:
        if record == records[0]:
            continue
        fields = record.split("#;")
        for j in range(min(len(columns), len(fields))):
            key = fields[0] + "-" + columns[j]
            if key in cells:
                raise ValueError(f'the key "{key}" occurs twice')
            cells[key] = fields[j]
    return cells


def read_label_table(text):
    """(label, language) -> translation, the first record of a label winning."""
    table, seen = {}, set()
    for record in text.split("@;"):
        fields = record.split("#;")
        if len(fields) < 15 or fields[1] in seen:
            continue
        seen.add(fields[1])
        for offset, language in enumerate(LABEL_ORDER, start=2):
            table[(fields[1], language)] = fields[offset]
    return table


def read_fight_record(value):
    """key -> value of a story fight record; raises ValueError where the game's reading fails."""
    pairs = {}
    for piece in value.replace("{", "").replace("}", "").split(","):
        piece = piece.replace('"', "").replace("\n", "")
        parts = piece.split(":")
        if len(parts) < 2:
            raise ValueError(f'the piece "{piece}" has no ":"')
        if parts[0] in pairs:
            raise ValueError(f'the key "{parts[0]}" occurs twice')
        pairs[parts[0]] = parts[1]
    return pairs
