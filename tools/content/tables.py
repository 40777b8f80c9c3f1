"""Turns the content model into the game's text resources.

A table is records cut at "@;" and fields cut at "#;", read without trimming. Every record
therefore ends with "#;" and a line break: the break becomes one more field beyond the
columns, which the reader ignores, so no cell ever carries it. The header's last field is
dropped by the reader in the same way."""

from content import FONT_LABEL, LABEL_CONTEXT
from languages import (CONFIG_COLUMNS, CONFIG_LANGUAGE, FIRST_STEP, LABEL_ORDER, LANGUAGES,
                       LAST_STEP, TEXT_COLUMNS)
from story_format import FIGHT_SETTINGS

RECORD = "@;"
FIELD = "#;"
SEPARATORS = (RECORD, FIELD)
FIGHT_MARKER_KEY = "fight_name"


def separator_in(text):
    for separator in SEPARATORS:
        if separator in text:
            return separator
    return None


def fight_record(step, content):
    settings = content.fights.get(step.fight, ({}, None))[0]
    pairs = [(FIGHT_MARKER_KEY, step.fight)]
    pairs += [(key, settings[key]) for key in FIGHT_SETTINGS if key in settings]
    pairs += [("aStepAfterWin", "" if step.win is None else str(step.win)),
              # A lost story fight sends the player to the start screen and the slot resumes
              # at the fight itself; the record names that step.
              ("aStepAfterLoss", str(step.number))]
    return "{" + ",".join(f"{key}:{value}" for key, value in pairs) + "}"


def _target(value):
    return "0" if value is None else str(value)


def config_of(step, content):
    option1 = step.options.get(1)
    option2 = step.options.get(2)
    action1 = option1.target if option1 else None
    if step.entry:
        action1 = step.entry[1]
    payment = "33" if step.review else "2" if step.advert else "0"
    load = fight_record(step, content) if step.fight else step.uses
    return {
        "action1": _target(action1),
        "action2": _target(option2.target if option2 else None),
        "shake_action": _target(step.shake),
        "image": step.image,
        "mp3": step.sound,
        "mute": "1" if step.mute else "0",
        "payment": payment,
        "textbox_action": _target(step.entry[1] if step.entry else None),
        "textbox_save": step.entry[0] if step.entry else "",
        "textbox_load": load,
        "sleep_action": _target(step.wait[1] if step.wait else None),
        "sleep": _target(step.wait[0] if step.wait else None),
    }


def texts_of(step, language, content):
    option1 = step.options.get(1)
    option2 = step.options.get(2)
    return {
        "label": content.text_in(language, step.text),
        "option1": content.text_in(language, option1.caption if option1 else ""),
        "option2": content.text_in(language, option2.caption if option2 else ""),
    }


def _table(columns, records):
    header = FIELD.join(columns) + FIELD + "\n"
    return RECORD.join([header] + [FIELD.join(fields) + FIELD + "\n" for fields in records])


def story_table(language, content):
    columns = TEXT_COLUMNS + (CONFIG_COLUMNS if language == CONFIG_LANGUAGE else ())
    records = []
    for number in range(FIRST_STEP, LAST_STEP + 1):
        step = content.steps[number]
        cells = {"step": str(number), **texts_of(step, language, content)}
        if language == CONFIG_LANGUAGE:
            cells.update(config_of(step, content))
        records.append([cells[column] for column in columns])
    return _table(columns, records)


def label_table(content):
    # The header has fewer than fifteen fields, so the reader skips it instead of taking
    # it for a label.
    header = f"id{FIELD}label{FIELD}translations: {' '.join(LABEL_ORDER)}{FIELD}\n"
    records = []
    for index, (label, _) in enumerate(content.labels, start=1):
        translations = [content.translation(language, label, LABEL_CONTEXT) or label
                        for language in LABEL_ORDER]
        records.append([str(index), label] + translations)
    fonts = [content.fonts.get(language, FONT_LABEL) for language in LABEL_ORDER]
    records.append([str(len(records) + 1), FONT_LABEL] + fonts)
    return RECORD.join([header] + [FIELD.join(fields) + FIELD + "\n" for fields in records])


def resource_files(content):
    """File name (under text/) -> file text, for every resource the game loads."""
    files = {f"{language}_3_0_0.txt": story_table(language, content) for language in LANGUAGES}
    files["languageConfig2.txt"] = label_table(content)
    return files
