"""The checks that keep the story playable: every error names the step it concerns."""

import math
from collections import deque

from content import LABEL_CONTEXT
from findings import Finding
from game_reader import read_fight_record, read_label_table, read_story_table
from languages import (CONFIG_COLUMNS, CONFIG_LANGUAGE, FIRST_STEP, LABEL_ORDER, LANGUAGES,
                       LAST_STEP, TEXT_COLUMNS, TRANSLATED)
from tables import config_of, resource_files, separator_in

NAME_ENTRY_STEP, NAME_ENTRY_NEXT = 1, 2
SECOND_ENTRY_STEP, SECOND_ENTRY_NEXT = 29, 30
PAUSE_STEP = 689
ENDING_FIRST, LAST_TEXT_STEP = 694, 700
FIRST_ADVERT_STEP = 101
# Steps the hidden test mode stores in the four slots: each must resume as a normal scene.
TEST_MODE_STEPS = (555, 395, 651, 693)
# Words the game replaces by the entered name on a step that loads one.
NAME_WORDS = ("William", "william", "وليام", "ویلیام")
PLACEHOLDER = "$"
MAX_TEXT, MAX_OPTION, MAX_LAST_TEXT = 260, 48, 60
# The story screen types a text at one character every three frames, 20 a second, and a
# wait counts from the step's start: a wait shorter than the typing and a moment to read
# the end moves the story on before the player has read the page.
TYPED_PER_SECOND, READING_SECONDS = 20, 2
# Marks after which a new sentence, quote or clause starts, in every script the story is
# written in. A name may be skipped and left empty, so it must never be the first word
# after one of them: the line would start with a bare comma or read "!" alone.
CLAUSE_OPENERS = set(".!?…;:,—–-(\"'“”„«»‹›‘’「」『』¡¿。！？，、；：（،؛؟।")
FIGHT_KEYS = ("aEnemyImage", "aGunButtonImage", "aEnemySoundFile", "aGunButtonSound",
              "set_aGunReloadTime", "set_maxHitTime", "set_aEnemyAttackMinTime",
              "set_aEnemyAttackMaxTime", "set_aEnemyYGap", "killedImageAction",
              "aStepAfterWin", "aStepAfterLoss")
FIGHT_PICTURES = ("aEnemyImage", "aGunButtonImage", "killedImageAction")
FIGHT_SOUNDS = ("aEnemySoundFile", "aGunButtonSound")
FIGHT_INTEGERS = ("set_maxHitTime", "set_aEnemyAttackMinTime", "set_aEnemyAttackMaxTime",
                  "aStepAfterWin", "aStepAfterLoss")
FIGHT_DECIMALS = ("set_aGunReloadTime", "set_aEnemyYGap")


def name_opens_clause(text):
    """True when some "$" has no word before it in its sentence, quote or clause."""
    for at, character in enumerate(text):
        if character == PLACEHOLDER:
            before = text[:at].rstrip()
            if not before or before[-1] in CLAUSE_OPENERS:
                return True
    return False


def exits(step):
    """(how, target) for every way the game can leave this step."""
    ways = [(f"option {slot}", option.target) for slot, option in sorted(step.options.items())
            if option.target is not None]
    if step.shake is not None:
        ways.append(("shake", step.shake))
    if step.wait:
        ways.append(("wait", step.wait[1]))
    if step.entry:
        ways.append(("entry", step.entry[1]))
    if step.fight:
        ways.append(("win", step.win))
        ways.append(("loss", step.number))
    return [(how, target) for how, target in ways if target is not None]


class Linter:
    def __init__(self, content, resolvers):
        self.content = content
        self.resolvers = resolvers  # each has .has(kind, name) and .description
        self.findings = list(content.findings)

    def error(self, message, step=None, language=None, where=None):
        self.findings.append(Finding(message, step, language, where))

    def run(self):
        if not self._all_steps_present():
            return self.findings
        for number in range(FIRST_STEP, LAST_STEP + 1):
            self._step(self.content.steps[number])
        self._fights()
        self._fixed_steps()
        self._payments()
        self._reachability()
        self._translations()
        self._labels_and_fonts()
        self._compiled_tables()
        return self.findings

    def _all_steps_present(self):
        steps = self.content.steps
        for number, step in sorted(steps.items()):
            if not FIRST_STEP <= number <= LAST_STEP:
                self.error(f"lies outside the story's steps {FIRST_STEP} to {LAST_STEP}", number,
                           where=step.where)
        missing = [n for n in range(FIRST_STEP, LAST_STEP + 1) if n not in steps]
        for number in missing:
            self.error("is missing: every step from 0 to 701 must be written", number)
        return not missing and all(FIRST_STEP <= n <= LAST_STEP for n in steps)

    def _resource(self, kind, name, step, where, what):
        for resolver in self.resolvers:
            if not resolver.has(kind, name):
                self.error(f'{what} "{name}" is not {resolver.description}', step, where=where)

    def _step(self, step):
        n, where, steps = step.number, step.where, self.content.steps
        for how, target in exits(step):
            if target not in steps:
                self.error(f"{how} leads to step {target}, which does not exist", n, where=where)
        for slot, option in sorted(step.options.items()):
            place = step.text_where.get(f"option{slot}", where)
            if option.target is not None and not option.caption:
                self.error(f"option {slot} leads to step {option.target} but has no caption", n, where=place)
            if option.target is None and not (slot == 1 and step.shake is not None):
                self.error(f"option {slot} has a caption but leads nowhere (only a shake step's "
                           "option 1 may: it is offered when no shake comes)", n, where=place)
        if step.shake is not None:
            option1 = step.options.get(1)
            if option1 is None or option1.target is not None:
                self.error("a shake step needs an option 1 caption without a target: the button "
                           "offered, leading to the shake target, when no shake comes", n, where=where)
        if step.entry and (step.options or step.wait or step.shake is not None):
            self.error("a text entry step takes no options, wait or shake: its button is \"Done\"", n,
                       where=where)
        if step.win is not None and not step.fight:
            self.error("win= belongs to a fight step", n, where=where)
        if step.fight:
            self._fight_step(step)
        elif not step.text:
            self.error("has no text", n, where=where)
        if not exits(step):
            self.error("is a dead end: no option, wait, shake, entry or fight leads on", n, where=where)
        if step.image:
            self._resource("picture", step.image, n, where, "picture")
        if step.sound:
            self._resource("sound", step.sound, n, where, "sound")
        if step.wait and step.wait[0] is not None and step.wait[0] > 30:
            self.error(f"waits {step.wait[0]} s; a wait longer than 30 s reads as a frozen game", n,
                       where=where)
        self._name_use(step)

    def _fight_step(self, step):
        n, where = step.number, step.where
        if step.fight not in self.content.fights:
            self.error(f'fight "{step.fight}" is not defined in the fights file', n, where=where)
        if step.win is None:
            self.error("a fight step needs win=STEP, the step after a won fight", n, where=where)
        if step.text or step.options or step.wait or step.shake is not None or step.entry or step.uses:
            self.error("a fight step opens the fight at once: it takes no text, options, wait, "
                       "shake, entry or name", n, where=where)

    def _name_use(self, step):
        n, where = step.number, step.where
        saved = {s.entry[0] for s in self.content.steps.values() if s.entry}
        if step.uses and step.uses not in saved:
            self.error(f'uses the entry "{step.uses}", which no entry step asks for', n, where=where)
        if step.uses and PLACEHOLDER not in step.text:
            self.error(f'uses the entry "{step.uses}" but its text has no "{PLACEHOLDER}"', n, where=where)
        if not step.uses and PLACEHOLDER in step.text:
            self.error(f'its text has "{PLACEHOLDER}" but the step loads no entry (uses=)', n, where=where)
        for word in NAME_WORDS:
            if step.uses and word in step.text:
                self.error(f'its text has "{word}", which the game replaces by the entered name; '
                           f'write "{PLACEHOLDER}" where the name goes', n, where=where)

    def _fights(self):
        uses = {}
        for step in self.content.steps.values():
            if step.fight:
                uses.setdefault(step.fight, []).append(step.number)
        combinations = {}
        for name, (settings, where) in sorted(self.content.fights.items()):
            steps = uses.get(name, [])
            step = steps[0] if len(steps) == 1 else None
            if len(steps) != 1:
                self.error(f'fight "{name}" must open from exactly one step, not {len(steps)}'
                           + (f" (steps {', '.join(map(str, steps))})" if steps else ""), where=where)
            combination = tuple(settings.get(key) for key in FIGHT_PICTURES + FIGHT_SOUNDS)
            if combination in combinations:
                self.error(f'fight "{name}" repeats the enemy, button, sounds and hit picture of '
                           f'fight "{combinations[combination]}"', step, where=where)
            combinations.setdefault(combination, name)

    def _fight_record(self, number, value):
        where = self.content.steps[number].where
        try:
            pairs = read_fight_record(value)
        except ValueError as fault:
            self.error(f"the fight record cannot be read: {fault}", number, where=where)
            return
        for key in FIGHT_KEYS:
            if key not in pairs:
                self.error(f'the fight record lacks the key "{key}"', number, where=where)
        for key in FIGHT_INTEGERS:
            if key in pairs and not pairs[key].isdigit():
                self.error(f'the fight record\'s "{key}" is "{pairs[key]}", not a whole number',
                           number, where=where)
        for key in FIGHT_DECIMALS:
            try:
                float(pairs.get(key, "0"))
            except ValueError:
                self.error(f'the fight record\'s "{key}" is "{pairs[key]}", not a number', number,
                           where=where)
        low, high = pairs.get("set_aEnemyAttackMinTime", ""), pairs.get("set_aEnemyAttackMaxTime", "")
        if low.isdigit() and high.isdigit() and int(low) >= int(high):
            self.error("the fight record's shortest attack delay must be below its longest", number,
                       where=where)
        for key in FIGHT_PICTURES:
            if pairs.get(key):
                self._resource("picture", pairs[key], number, where, f"fight picture {key}")
        for key in FIGHT_SOUNDS:
            if pairs.get(key):
                self._resource("sound", pairs[key], number, where, f"fight sound {key}")

    def _fixed_steps(self):
        steps = self.content.steps
        start = steps[0]
        if not any(option.target for option in start.options.values()):
            self.error("the first step must offer its options (they also arm the hidden test mode)", 0,
                       where=start.where)
        for number, next_step, first in ((NAME_ENTRY_STEP, NAME_ENTRY_NEXT, True),
                                         (SECOND_ENTRY_STEP, SECOND_ENTRY_NEXT, False)):
            step = steps[number]
            if not step.entry:
                self.error("must be a text entry step (entry=PREFIX->STEP)", number, where=step.where)
                continue
            prefix, target = step.entry
            if first and prefix != "name":
                self.error(f'the first entry must save under "name", not "{prefix}"', number,
                           where=step.where)
            if not first and prefix == "name":
                self.error('the second entry must save under its own prefix, not "name"', number,
                           where=step.where)
            if target != next_step:
                self.error(f"must lead to step {next_step}, the step shown instead of it when input "
                           f"is skipped, so both roads read the same", number, where=step.where)
        pause = steps[PAUSE_STEP]
        if pause.fight or pause.entry or not exits(pause):
            self.error("leads into the pause picture: it must be a plain step that the player leaves",
                       PAUSE_STEP, where=pause.where)
        ending = range(ENDING_FIRST, LAST_TEXT_STEP + 1)
        for number in ending:
            step = steps[number]
            for how, target in exits(step):
                if target not in ending:
                    self.error(f"is part of the ending, but its {how} leaves it for step {target}", number,
                               where=step.where)
            if step.fight or step.entry:
                self.error("is part of the ending and must hold no fight or entry", number, where=step.where)
        for number, step in steps.items():
            if number in ending:
                continue
            for how, target in exits(step):
                if target in ending and target != ENDING_FIRST:
                    self.error(f"its {how} enters the ending at step {target}; the ending is entered at "
                               f"step {ENDING_FIRST}, where a finished slot resumes", number, where=step.where)
        if LAST_TEXT_STEP not in self._reached_from(ENDING_FIRST, ending):
            self.error(f"is the story's last text but cannot be reached from step {ENDING_FIRST}",
                       LAST_TEXT_STEP, where=steps[LAST_TEXT_STEP].where)
        last = steps[LAST_TEXT_STEP]
        if len(last.text) > MAX_LAST_TEXT:
            self.error(f"holds the story's last text, shown on a finished slot: keep it within "
                       f"{MAX_LAST_TEXT} characters, not {len(last.text)}", LAST_TEXT_STEP, where=last.where)
        for number in TEST_MODE_STEPS:
            step = steps[number]
            if step.fight or step.entry or not step.image:
                self.error("is a step the test mode stores in a slot: it must be a scene with a "
                           "picture, not a fight or an entry", number, where=step.where)

    def _payments(self):
        reviews = sorted((s for s in self.content.steps.values() if s.review), key=lambda s: s.number)
        for step in self.content.steps.values():
            if step.advert and step.review:
                self.error("cannot be both an advert step and the review step", step.number, where=step.where)
            if step.advert and step.number < FIRST_ADVERT_STEP:
                self.error(f"adverts are allowed only from step {FIRST_ADVERT_STEP}", step.number,
                           where=step.where)
        if not reviews:
            self.error("the story needs one review step (review): the prompt is asked for once")
        for extra in reviews[1:]:
            self.error(f"is a second review step after step {reviews[0].number}: the prompt is asked "
                       "for once", extra.number, where=extra.where)

    def _reached_from(self, first, allowed=None):
        seen, queue = {first}, deque([first])
        while queue:
            step = self.content.steps.get(queue.popleft())
            if step is None:
                continue
            for _, target in exits(step):
                if target not in seen and target in self.content.steps and (allowed is None or target in allowed):
                    seen.add(target)
                    queue.append(target)
        return seen

    def _reachability(self):
        reached = self._reached_from(FIRST_STEP)
        for number, step in sorted(self.content.steps.items()):
            if number not in reached and not step.unreachable:
                self.error("cannot be reached from step 0 (mark it unreachable if that is meant)",
                           number, where=step.where)
            if number in reached and step.unreachable:
                self.error("is marked unreachable but can be reached from step 0", number, where=step.where)

    def _texts(self, step):
        option1, option2 = step.options.get(1), step.options.get(2)
        return (("label", step.text, MAX_TEXT),
                ("option1", option1.caption if option1 else "", MAX_OPTION),
                ("option2", option2.caption if option2 else "", MAX_OPTION))

    def _translations(self):
        content = self.content
        name_words = set(NAME_WORDS)
        for language in LABEL_ORDER:
            translated = content.translation(language, "William", LABEL_CONTEXT)
            if translated:
                name_words.update(piece for piece in translated.split(",") if piece)
        for number in range(FIRST_STEP, LAST_STEP + 1):
            step = content.steps[number]
            for column, english, limit in self._texts(step):
                if not english:
                    continue
                # The English text and every real translation; a language that falls back
                # to English carries the English text, already checked.
                for language in ("english",) + TRANSLATED:
                    text = english if language == "english" else content.translation(language, english)
                    if text is None:
                        continue
                    where = step.text_where.get(column, step.where)
                    if language != "english":
                        entry = content.catalogues[language][(None, english)]
                        where = f"{content.catalogue_paths[language]}:{entry.line}"
                    separator = separator_in(text)
                    if separator:
                        self.error(f'its {column} contains the separator "{separator}"', number, language, where)
                    if "\n" in text:
                        self.error(f"its {column} contains a line break", number, language, where)
                    if len(text) > limit:
                        self.error(f"its {column} has {len(text)} characters; keep it within {limit}",
                                   number, language, where)
                    if column == "label" and step.wait and step.wait[0] is not None:
                        self._wait_outlasts(step, text, language, where)
                    if name_opens_clause(text):
                        self.error(f'its {column} starts a sentence, quote or clause with the bare '
                                   f'"{PLACEHOLDER}", which reads broken when the name is skipped: '
                                   f'put it after a word ("her friend {PLACEHOLDER}")', number, language, where)
                    if language != "english" and text.count(PLACEHOLDER) != english.count(PLACEHOLDER):
                        self.error(f'its {column} must keep the "{PLACEHOLDER}" where the name goes',
                                   number, language, where)
                    if step.uses and language != "english":
                        for word in sorted(name_words):
                            if word in text:
                                self.error(f'its {column} has "{word}", which the game replaces by the '
                                           f'entered name', number, language, where)

    def _wait_outlasts(self, step, text, language, where):
        needed = math.ceil(len(text) / TYPED_PER_SECOND + READING_SECONDS)
        if step.wait[0] < needed:
            self.error(f"waits {step.wait[0]} s, but its text types for {len(text) / TYPED_PER_SECOND:.1f} s: "
                       f"wait at least {needed} s so the page is read before the story moves on",
                       step.number, language, where)

    def _labels_and_fonts(self):
        content = self.content
        seen = set()
        for label, where in content.labels:
            if label in seen:
                self.error(f'the label "{label}" is listed twice', where=where)
            seen.add(label)
            for language in LABEL_ORDER:
                text = content.translation(language, label, LABEL_CONTEXT)
                if not text:
                    self.error(f'the label "{label}" has no translation', language=language,
                               where=content.catalogue_paths[language])
                elif separator_in(text):
                    self.error(f'the label "{label}" contains the separator "{separator_in(text)}"',
                               language=language, where=content.catalogue_paths[language])
            if separator_in(label):
                self.error(f'the label "{label}" contains the separator "{separator_in(label)}"', where=where)
        for language in LANGUAGES:
            font = content.fonts.get(language)
            if not font:
                self.error("has no font in the fonts file", language=language)
            else:
                self._resource("font", font, None, None, f"{language} font")

    def _compiled_tables(self):
        """Reads the compiled tables back the game's way: every step has every cell."""
        files = resource_files(self.content)
        for language in LANGUAGES:
            try:
                cells = read_story_table(files[f"{language}_3_0_0.txt"])
            except ValueError as fault:
                self.error(f"its story table cannot be read: {fault}", language=language)
                continue
            columns = TEXT_COLUMNS + (CONFIG_COLUMNS if language == CONFIG_LANGUAGE else ())
            for number in range(FIRST_STEP, LAST_STEP + 1):
                missing = [c for c in columns if f"{number}-{c}" not in cells]
                if missing:
                    self.error(f"the compiled table lacks {', '.join(missing)}", number, language)
                elif language == CONFIG_LANGUAGE:
                    self._compiled_config(number, cells)
        labels = read_label_table(files["languageConfig2.txt"])
        for label, where in self.content.labels:
            if (label, LABEL_ORDER[0]) not in labels:
                self.error(f'the label "{label}" does not survive the label table', where=where)

    def _compiled_config(self, number, cells):
        step = self.content.steps[number]
        expected = config_of(step, self.content)
        for column in CONFIG_COLUMNS:
            value = cells[f"{number}-{column}"]
            separator = separator_in(expected[column])
            if separator:
                self.error(f'its {column} contains the separator "{separator}"', number,
                           CONFIG_LANGUAGE, step.where)
            elif value != expected[column]:
                self.error(f"its {column} reads back as \"{value}\"", number, CONFIG_LANGUAGE, step.where)
        if "fight_" in cells[f"{number}-textbox_load"]:
            self._fight_record(number, cells[f"{number}-textbox_load"])


def lint(content, resolvers):
    return Linter(content, resolvers).run()
