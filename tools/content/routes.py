"""Checks that no page takes for granted what its route never showed.

content/story/facts.txt declares, per step, the facts a page makes true ("sets") and the
facts its text relies on ("uses"): the sword Talune carries, the map the witch gave. A
choice can set a fact too: "40.1 sets ..." holds only for those who leave step 40 by its
option 1. A
route is any way through the story from step 0 that the game allows; a fact is used
before it is set when some route reaches a page that uses it without passing a page that
sets it. Each such fault is reported with the choices that make up that route.

Exits 1 and lists every fault; prints a one-line summary when there is none."""

import os
import re
import sys
from collections import deque
from dataclasses import dataclass, field

import cli
from content import load_content
from findings import Finding
from lint_rules import exits
from languages import FIRST_STEP

FACTS_FILE = os.path.join("story", "facts.txt")
LINE = re.compile(r"^(\d+)(?:\.(\d+))?\s+(.*)$")
FACT = re.compile(r"^[a-z][a-z0-9_]*$")
KEYWORDS = ("sets", "uses")


@dataclass
class Facts:
    # fact -> {(step, slot)}: slot None for the page itself, 1 or 2 for leaving it by that option
    sets: dict = field(default_factory=dict)
    uses: dict = field(default_factory=dict)   # fact -> {(step, None)}: pages whose text relies on it
    where: dict = field(default_factory=dict)  # (step, fact) -> "file:line"


def read_facts(path, display, findings):
    facts = Facts()
    with open(path, encoding="utf-8") as source:
        for index, raw in enumerate(source, start=1):
            line, where = raw.split("#", 1)[0].strip(), f"{display}:{index}"
            if not line:
                continue
            match = LINE.match(line)
            if not match:
                findings.append(Finding(f'expected "STEP sets FACT ... uses FACT ...", not "{line}"',
                                        where=where))
                continue
            step, keyword = int(match.group(1)), None
            slot = int(match.group(2)) if match.group(2) else None
            for word in match.group(3).split():
                if word in KEYWORDS:
                    keyword = word
                elif keyword is None or not FACT.match(word):
                    findings.append(Finding(f'"{word}" is neither "sets", "uses" nor a fact name '
                                            "(lower case, digits and _)", step, where=where))
                elif keyword == "uses" and slot is not None:
                    findings.append(Finding(f'a choice sets facts but cannot use them: write "{step} uses '
                                            f'{word}"', step, where=where))
                else:
                    table = facts.sets if keyword == "sets" else facts.uses
                    table.setdefault(word, set()).add((step, slot))
                    facts.where.setdefault((step, word), where)
    return facts


def place_order(place):
    number, slot = place
    return number, slot or 0


def route_without(steps, fact, setters, target):
    """The shortest route from step 0 to `target` that passes no step setting `fact`,
    as (step, how it was left) pairs, or None when every route sets it first."""
    came_from, queue = {FIRST_STEP: None}, deque([FIRST_STEP])
    while queue:
        number = queue.popleft()
        if number == target:
            route = []
            while came_from[number] is not None:
                number, how = came_from[number]
                route.append((number, how))
            return list(reversed(route))
        if (number, None) in setters:
            continue  # past this page the fact holds
        for how, following in exits(steps[number]):
            if how.startswith("option ") and (number, int(how[-1])) in setters:
                continue  # this choice makes it true
            if following in steps and following not in came_from:
                came_from[following] = (number, how)
                queue.append(following)
    return None


def reaches_a_setter(steps, start, setters, avoid):
    """Whether some way on from `start` passes a page or choice that sets the fact before it
    meets a step of `avoid`."""
    if start in avoid:
        return False
    seen, queue = {start}, deque([start])
    while queue:
        number = queue.popleft()
        if (number, None) in setters:
            return True
        for how, following in exits(steps[number]):
            if how.startswith("option ") and (number, int(how[-1])) in setters:
                return True
            if following in steps and following not in avoid and following not in seen:
                seen.add(following)
                queue.append(following)
    return False


def describe(steps, route, target, setters):
    """The route told by the choices that decide it: those where another way would have
    passed a page that sets the fact before rejoining the route."""
    turns = []
    for index, (number, how) in enumerate(route):
        rest = {n for n, _ in route[index + 1:]} | {target}
        others = [following for way, following in exits(steps[number]) if way != how]
        chosen_elsewhere = how.startswith("option ") and any(
            way.startswith("option ") and (number, int(way[-1])) in setters
            for way, _ in exits(steps[number]))
        if chosen_elsewhere or any(reaches_a_setter(steps, other, setters, rest) for other in others):
            turns.append(f"{number} ({how})")
    return " → … → ".join(["0"] + turns + [str(target)])


def check_routes(content):
    findings = []
    path = os.path.join(content.root, FACTS_FILE)
    facts = read_facts(path, os.path.join("content", FACTS_FILE), findings)
    for table in (facts.sets, facts.uses):
        for fact, places in sorted(table.items()):
            for number, slot in sorted(places, key=place_order):
                if number not in content.steps:
                    findings.append(Finding(f'declares the fact "{fact}" for a step that does not exist',
                                            number, where=facts.where[(number, fact)]))
                elif slot is not None and content.steps[number].options.get(slot) is None:
                    findings.append(Finding(f'sets the fact "{fact}" by its option {slot}, which it does '
                                            "not offer", number, where=facts.where[(number, fact)]))
    for fact, places in sorted(facts.uses.items()):
        if fact not in facts.sets:
            first = min(places, key=place_order)[0]
            findings.append(Finding(f'uses the fact "{fact}", which no step sets', first,
                                    where=facts.where[(first, fact)]))
    for fact, places in sorted(facts.sets.items()):
        if fact not in facts.uses:
            first = min(places, key=place_order)[0]
            findings.append(Finding(f'sets the fact "{fact}", which no step uses', first,
                                    where=facts.where[(first, fact)]))
    if findings:
        return findings
    for fact, users in sorted(facts.uses.items()):
        setters = facts.sets[fact]
        for user, _ in sorted(users):
            route = route_without(content.steps, fact, setters, user)
            if route is not None:
                places = ", ".join(f"{n}" if slot is None else f"{n} (option {slot})"
                                   for n, slot in sorted(setters, key=place_order))
                findings.append(Finding(
                    f'uses the fact "{fact}" (set at {places}), but the route '
                    f'{describe(content.steps, route, user, setters)} never sets it',
                    user, where=facts.where[(user, fact)]))
    return findings


def main():
    args = cli.parser(__doc__).parse_args()
    content = load_content(args.content)
    findings = content.findings or check_routes(content)
    for finding in findings:
        print(finding, file=sys.stderr)
    if findings:
        print(f"{len(findings)} fault(s)", file=sys.stderr)
        return 1
    facts = read_facts(os.path.join(content.root, FACTS_FILE), FACTS_FILE, [])
    print(f"every route holds: {len(facts.uses)} facts, used on "
          f"{sum(len(u) for u in facts.uses.values())} pages, each set first on every route from step 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
