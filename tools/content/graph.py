"""Exports the story graph in Graphviz DOT: one node per step, one edge per way on.

Render it with: python3 tools/content/graph.py --out story.dot && dot -Tpng story.dot -o story.png
With --chapter N only that chapter's steps are drawn; steps outside it that it leads to
appear as small grey boxes. --brief labels the steps with their numbers only, which keeps
the whole story to a picture that can be read."""

import sys

import cli
from languages import CHAPTERS, chapter_of
from lint_rules import exits

CHAPTER_COLOURS = ("#ade0ae", "#f6b73c", "#ff758b", "#8fb8de")
SHAPES = (("fight", "octagon"), ("entry", "box"), ("shake", "diamond"), ("wait", "ellipse"))


def quote(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return '"' + escaped + '"'


def caption(step, width=28):
    words, lines, line = step.text.split() or [f"fight: {step.fight}"], [], ""
    for word in words:
        if len(line) + len(word) + 1 > width and line:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}".strip()
        if len(lines) == 2:
            break
    if len(lines) < 2 and line:
        lines.append(line)
    text = "\n".join(lines)
    return f"{step.number}\n{text}…" if len(lines) == 2 else f"{step.number}\n{text}"


def node(step, brief):
    shape = next((s for attr, s in SHAPES if getattr(step, attr)), "note")
    colour = "#d0d0d0" if step.unreachable else CHAPTER_COLOURS[chapter_of(step.number) - 1]
    label = str(step.number) if brief else caption(step)
    return f"  s{step.number} [label={quote(label)}, shape={shape}, fillcolor={quote(colour)}];"


def edge_label(how, step):
    if how == "wait":
        return f"wait {step.wait[0]} s"
    return {"option 1": "1", "option 2": "2"}.get(how, how)


def dot(content, chapter=None, brief=False):
    lines = ["digraph talune {", "  rankdir=TB;", '  node [style=filled, fontname="Helvetica", fontsize=10];',
             '  edge [fontname="Helvetica", fontsize=9];']
    wanted = [s for n, s in sorted(content.steps.items()) if chapter is None or chapter_of(n) == chapter]
    inside = {s.number for s in wanted}
    outside = set()
    for step in wanted:
        lines.append(node(step, brief))
    for step in wanted:
        for how, target in exits(step):
            if how == "loss" or target not in content.steps:
                continue
            if target not in inside:
                outside.add(target)
            style = ", style=dashed" if how in ("wait", "shake") else ""
            lines.append(f"  s{step.number} -> s{target} [label={quote(edge_label(how, step))}{style}];")
    for target in sorted(outside):
        lines.append(f'  s{target} [label="→ {target}", shape=box, fillcolor="#eeeeee"];')
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    parser = cli.parser(__doc__)
    parser.add_argument("--chapter", type=int, choices=range(1, len(CHAPTERS) + 1),
                        help="draw only this chapter")
    parser.add_argument("--brief", action="store_true", help="label steps with their numbers only")
    parser.add_argument("--out", help="write the DOT text here instead of printing it")
    args = parser.parse_args()
    content = cli.readable_content(args.content)
    if content is None:
        return 1
    text = dot(content, args.chapter, args.brief)
    if args.out:
        with open(args.out, "w", encoding="utf-8") as out:
            out.write(text)
    else:
        sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
