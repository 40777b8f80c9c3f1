"""The game's fourteen language words and the column orders its readers expect."""

# Every language the game can show; each has a compiled story table.
LANGUAGES = (
    "arabic", "english", "russian", "india", "french", "german", "filipino",
    "dutch", "turkish", "sweden", "thai", "chine", "spanish", "persian",
)

# Fields 2 to 14 of every label record hold the translations in this order.
LABEL_ORDER = (
    "arabic", "chine", "dutch", "filipino", "french", "german", "india",
    "persian", "russian", "spanish", "sweden", "thai", "turkish",
)

# Languages that have a translation catalogue; English is the source itself.
TRANSLATED = LABEL_ORDER

# The language whose table also carries the per-step configuration.
CONFIG_LANGUAGE = "arabic"

# Gettext language codes written into the catalogue headers.
GETTEXT_CODES = {
    "arabic": "ar", "chine": "zh_CN", "dutch": "nl", "filipino": "fil",
    "french": "fr", "german": "de", "india": "hi", "persian": "fa",
    "russian": "ru", "spanish": "es", "sweden": "sv", "thai": "th",
    "turkish": "tr",
}

TEXT_COLUMNS = ("step", "label", "option1", "option2")
CONFIG_COLUMNS = (
    "action1", "action2", "shake_action", "image", "mp3", "mute", "payment",
    "textbox_action", "textbox_save", "textbox_load", "sleep_action", "sleep",
)

FIRST_STEP = 0
LAST_STEP = 701
CHAPTERS = ((0, 199), (200, 399), (400, 599), (600, 701))


def chapter_of(step):
    for number, (first, last) in enumerate(CHAPTERS, start=1):
        if first <= step <= last:
            return number
    raise ValueError(f"step {step} lies outside the story")
