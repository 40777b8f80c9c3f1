"""Counts the story's choices per chapter, and those whose consequence the player sees.

A choice is a step whose two buttons lead to different steps. Its consequence is seen when
each button leads to pages of its own: pages that the other button's road never shows,
before the two roads meet again. A choice is counted as seen when each of its buttons has
at least --pages such pages (4 by default: most branches of the story rejoin after three); --list names every choice with its counts."""

import sys
from collections import deque

import cli
from languages import CHAPTERS, chapter_of
from lint_rules import exits


def reachable(steps, start):
    seen, queue = {start}, deque([start])
    while queue:
        for _, following in exits(steps[queue.popleft()]):
            if following in steps and following not in seen:
                seen.add(following)
                queue.append(following)
    return seen


def choices(steps):
    """(step, pages only button 1 shows, pages only button 2 shows) for every choice."""
    for number, step in sorted(steps.items()):
        first, second = step.options.get(1), step.options.get(2)
        if not first or not second or first.target is None or second.target is None:
            continue
        if first.target == second.target:
            continue
        one, two = reachable(steps, first.target), reachable(steps, second.target)
        yield number, len(one - two), len(two - one)


def main():
    parser = cli.parser(__doc__)
    parser.add_argument("--pages", type=int, default=4,
                        help="pages of its own each button must show for the choice to count as seen")
    parser.add_argument("--list", action="store_true", help="list every choice with its page counts")
    args = parser.parse_args()
    content = cli.readable_content(args.content)
    if content is None:
        return 1
    found = list(choices(content.steps))
    print("| chapter | steps | choices | seen later | only Go on |")
    print("|---|---|---|---|---|")
    for index, (first, last) in enumerate(CHAPTERS, start=1):
        mine = [c for c in found if chapter_of(c[0]) == index]
        seen = sum(min(one, two) >= args.pages for _, one, two in mine)
        single = sum(1 for n in range(first, last + 1)
                     if [o.caption for o in content.steps[n].options.values()] == ["Go on"])
        print(f"| {index} ({first}-{last}) | {last - first + 1} | {len(mine)} | {seen} | {single} |")
    if args.list:
        for number, one, two in found:
            mark = "seen" if min(one, two) >= args.pages else ""
            print(f"{number}: button 1 shows {one} pages of its own, button 2 {two} {mark}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
