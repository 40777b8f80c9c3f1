"""Reads the story sources: one block per step, in the writers' own notation.

    [12] image=story_forest_path sound=story_owl mute
    The path narrows between the birches.
    An owl calls twice.
    1: Follow the owl -> 13
    2: Turn back -> 10

The header names the step and its settings; the lines below it are the text (joined with
single spaces); "1:" and "2:" lines are the option buttons with the steps they lead to.
"""

import re
from dataclasses import dataclass, field

from findings import Finding

HEADER = re.compile(r"^\[(\d+)\]\s*(.*)$")
OPTION = re.compile(r"^([12]):\s*(.*?)\s*(?:->\s*(\S+))?\s*$")
ARROW = re.compile(r"^(.+?)->(\S+)$")
NAME = re.compile(r"^[a-z][a-z0-9_]*$")

FLAGS = ("mute", "advert", "review", "unreachable")
VALUES = ("image", "sound", "wait", "shake", "entry", "uses", "fight", "win")


@dataclass
class Option:
    caption: str
    target: int | None  # None: a caption without a target (the shake fallback button)


@dataclass
class Step:
    number: int
    where: str
    text: str = ""
    options: dict = field(default_factory=dict)  # 1 or 2 -> Option
    image: str = ""
    sound: str = ""
    mute: bool = False
    advert: bool = False
    review: bool = False
    unreachable: bool = False
    wait: tuple | None = None  # (seconds, target)
    shake: int | None = None
    entry: tuple | None = None  # (prefix, target)
    uses: str = ""
    fight: str = ""
    win: int | None = None
    text_where: dict = field(default_factory=dict)  # "label"/"option1"/"option2" -> "file:line"


def _number(text, what, where, step, findings):
    if text.isdigit():
        return int(text)
    findings.append(Finding(f'{what} "{text}" is not a step number', step, where=where))
    return None


def _apply_setting(step, token, findings):
    where = step.where
    if token in FLAGS:
        setattr(step, token, True)
        return
    key, sep, value = token.partition("=")
    if not sep or key not in VALUES:
        findings.append(Finding(f'unknown setting "{token}"', step.number, where=where))
        return
    if key in ("image", "sound"):
        setattr(step, key, "" if value == "none" else value)
    elif key == "uses":
        step.uses = value
    elif key == "fight":
        step.fight = value
    elif key in ("shake", "win"):
        setattr(step, key, _number(value, key, where, step.number, findings))
    else:  # wait=SECONDS->STEP, entry=PREFIX->STEP
        match = ARROW.match(value)
        if not match:
            findings.append(Finding(f'{key} needs the form {key}=...->STEP, not "{value}"',
                                    step.number, where=where))
            return
        first, target = match.group(1), _number(match.group(2), key, where, step.number, findings)
        if key == "wait":
            seconds = _number(first, "wait seconds", where, step.number, findings)
            step.wait = (seconds, target)
        else:
            if not NAME.match(first):
                findings.append(Finding(f'entry prefix "{first}" must be a lower-case word',
                                        step.number, where=where))
            step.entry = (first, target)


def parse_story(path, display_path, findings):
    """Returns the steps of one story file in file order; faults go to findings.

    A step without image= keeps the picture of the step above it in the same file, so a
    scene is named once; image=none hides the picture."""
    steps = []
    current = None
    text_lines = []
    picture = ""

    def close():
        if current is not None:
            current.text = " ".join(text_lines)

    with open(path, encoding="utf-8") as source:
        for index, raw in enumerate(source, start=1):
            line = raw.rstrip("\n").rstrip()
            where = f"{display_path}:{index}"
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            header = HEADER.match(line)
            if header:
                close()
                current = Step(number=int(header.group(1)), where=where)
                text_lines = []
                explicit_image = False
                for token in header.group(2).split():
                    explicit_image |= token.startswith("image=")
                    _apply_setting(current, token, findings)
                if explicit_image:
                    picture = current.image
                else:
                    current.image = picture
                steps.append(current)
                continue
            if current is None:
                findings.append(Finding("text before the first step header", where=where))
                continue
            option = OPTION.match(line)
            if option:
                slot = int(option.group(1))
                if slot in current.options:
                    findings.append(Finding(f"option {slot} is given twice", current.number, where=where))
                target = option.group(3)
                current.options[slot] = Option(
                    option.group(2),
                    None if target is None else _number(target, f"option {slot} target", where,
                                                        current.number, findings))
                current.text_where[f"option{slot}"] = where
                continue
            if current.options:
                findings.append(Finding("text after the options", current.number, where=where))
                continue
            current.text_where.setdefault("label", where)
            text_lines.append(line.strip())
    close()
    return steps


FIGHT_SETTINGS = (
    "aEnemyImage", "aGunButtonImage", "aEnemySoundFile", "aGunButtonSound",
    "set_aGunReloadTime", "set_maxHitTime", "set_aEnemyAttackMinTime",
    "set_aEnemyAttackMaxTime", "set_aEnemyYGap", "killedImageAction",
)


def parse_fights(path, display_path, findings):
    """Reads the fights file: "[name]" blocks of key=value lines. Returns name -> (settings, where)."""
    fights = {}
    name = None
    with open(path, encoding="utf-8") as source:
        for index, raw in enumerate(source, start=1):
            line = raw.strip()
            where = f"{display_path}:{index}"
            if not line or line.startswith("#"):
                continue
            header = re.match(r"^\[([a-z][a-z0-9_]*)\]$", line)
            if header:
                name = header.group(1)
                if name in fights:
                    findings.append(Finding(f'fight "{name}" is defined twice', where=where))
                fights[name] = ({}, where)
                continue
            key, sep, value = line.partition("=")
            if name is None or not sep:
                findings.append(Finding(f'expected "[fight name]" or key=value, not "{line}"', where=where))
                continue
            settings = fights[name][0]
            if key.strip() not in FIGHT_SETTINGS:
                findings.append(Finding(f'fight "{name}": unknown key "{key.strip()}"', where=where))
            elif key.strip() in settings:
                findings.append(Finding(f'fight "{name}": key "{key.strip()}" is given twice', where=where))
            settings[key.strip()] = value.strip()
    return fights
