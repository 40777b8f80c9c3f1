#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace talune {

// Reading the story aloud, for players who cannot read the screen: each page and the choices
// it offers are spoken in the game's language as the page appears, and what was being read
// stops when the page changes. The player's switch (a key, and a row of the settings menu)
// is kept in the settings store under "readAloud"; it is off until switched on.

bool readAloudOn();
void setReadAloud(bool on);  // stores and saves; switching off stops what is being read
// Counts every switch, so that a screen can see the switch moved since it last looked.
int readAloudSwitches();
// The settings menu row's label for the switch as it is now, in the game's language.
std::string readAloudLabel();

// The voice of a language word ("french" → "fr"); empty for a word the game does not know.
std::string voiceOf(std::string_view languageWord);

// What is read for a page: its text, then each option offered, each a sentence of its own.
std::string spokenPage(std::string_view text, const std::vector<std::string>& options);

// Reads a page in the game's language if the switch is on, cutting off what was being read.
// Returns false when the switch is on but no voice speaks the language. The reader is the
// screen the page is on.
bool readPageAloud(const std::string& text, const void* reader);
void stopReadingAloud();
// Stops only what this reader asked for: a screen that goes after its successor has
// started reading leaves the new page alone.
void stopReadingAloudFor(const void* reader);

// True the first time in this run that a language is found to have no voice, so the
// player is told once, not on every page.
bool firstTimeWithoutVoice(const std::string& languageWord);

// The switch's key, on every screen: the controller carries it beside itself.
class ReadAloudKey : public engine::Behaviour {
public:
    void update() override;
};

// The run's memory of the above, as at program start (the switch itself is in the store).
void resetReadAloudState();

} // namespace talune
