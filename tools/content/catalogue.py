"""What translators translate: the story's texts in step order, then the interface labels."""

from content import LABEL_CONTEXT
from languages import FIRST_STEP, LAST_STEP
from po_format import Entry

COLUMN_NOTES = {"label": "text", "option1": "option 1", "option2": "option 2"}


def template_entries(content):
    """One entry per distinct text; a text used at several steps is translated once."""
    entries = {}
    for number in range(FIRST_STEP, LAST_STEP + 1):
        step = content.steps[number]
        option1, option2 = step.options.get(1), step.options.get(2)
        for column, text in (("label", step.text), ("option1", option1.caption if option1 else ""),
                             ("option2", option2.caption if option2 else "")):
            if not text:
                continue
            entry = entries.setdefault((None, text), Entry(msgid=text))
            note = f"step {number} {COLUMN_NOTES[column]}"
            if step.uses and column == "label":
                note += f' ("$" is the entered {step.uses}; keep it)'
            entry.notes.append(note)
            entry.references.append(step.text_where.get(column, step.where))
    for label, where in content.labels:
        entry = entries.setdefault((LABEL_CONTEXT, label), Entry(msgid=label, msgctxt=LABEL_CONTEXT))
        entry.notes.append("interface label")
        entry.references.append(where)
    return list(entries.values())


def story_keys_of_step(step):
    option1, option2 = step.options.get(1), step.options.get(2)
    texts = (step.text, option1.caption if option1 else "", option2.caption if option2 else "")
    return [(None, text) for text in texts if text]
