"""Prints how much of the story and the labels each language has translated, per chapter.

A step counts as translated when its text and both option captions have a translation;
the rest falls back to English in the compiled tables."""

import sys

import cli
from catalogue import story_keys_of_step
from content import LABEL_CONTEXT
from languages import CHAPTERS, TRANSLATED


def translated(content, language, step):
    return all(content.translation(language, text, context) for context, text in story_keys_of_step(step))


def rows(content):
    for language in TRANSLATED:
        per_chapter = []
        for first, last in CHAPTERS:
            numbers = range(first, last + 1)
            done = sum(translated(content, language, content.steps[n]) for n in numbers)
            per_chapter.append((done, len(numbers)))
        labels = sum(bool(content.translation(language, label, LABEL_CONTEXT)) for label, _ in content.labels)
        yield language, per_chapter, labels


def percent(done, total):
    return f"{done}/{total} ({100 * done // total}%)"


def main():
    args = cli.parser(__doc__).parse_args()
    content = cli.readable_content(args.content)
    if content is None:
        return 1
    headings = ["language", "story"] + [f"chapter {i} ({a}-{b})" for i, (a, b) in enumerate(CHAPTERS, 1)]
    headings.append("labels")
    print("| " + " | ".join(headings) + " |")
    print("|" + "---|" * len(headings))
    for language, per_chapter, labels in rows(content):
        done = sum(d for d, _ in per_chapter)
        total = sum(t for _, t in per_chapter)
        cells = [language, percent(done, total)] + [percent(d, t) for d, t in per_chapter]
        cells.append(percent(labels, len(content.labels)))
        print("| " + " | ".join(cells) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
