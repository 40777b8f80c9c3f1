#pragma once
#include <string>
#include <string_view>

namespace talune {

// The first start guesses the player's language: from the device's time zone, and where
// that names no city of ours, from the device language. "english" when neither helps.

// Searches every group in order, language word first, and lets a later match win.
std::string languageFromTimezone(std::string_view timezone);

// The device language's English name ("German", "Chinese (Simplified)") as a language
// word; the last matching row wins; nothing matching leaves `fallback`.
std::string languageFromDeviceLanguage(std::string_view deviceLanguage, std::string fallback);

// The whole guess: the time zone, then the device language only if the zone gave English.
std::string detectLanguage(std::string_view timezone, std::string_view deviceLanguage);

// A stored choice counts only from 4 characters on ("thai" is the shortest word).
bool isStoredLanguageChoice(std::string_view stored);

} // namespace talune
