#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace talune {

// Text helpers of the story. Texts are UTF-8; a "character" is one code point, so a name
// typed in Arabic or Russian counts the letters a player sees.

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// The configuration names pictures and sounds with or without their file endings.
std::string pictureName(std::string_view imageCell);  // ".jpg" and ".png" removed
std::string soundName(std::string_view mp3Cell);      // ".mp3" removed

std::size_t characterCount(std::string_view text);

// Moves the first character of `from` to the end of `to`; nothing when `from` is empty.
void moveFirstCharacter(std::string& from, std::string& to);

// The text with its first character in upper case (Latin, Greek and Cyrillic letters;
// other scripts have no case and stay as they are), by the rules of the game's language
// word ("turkish" capitalises "i" as "İ").
std::string withCapitalFirstLetter(std::string_view text, std::string_view language);

// Puts the companion's name into a step text: every "$", "William", "william", "وليام" and
// "ویلیام" in that order, then the translation of the label "William" (a translation
// listing several spellings separated by "," has each of them replaced in turn). An empty
// name takes the space before it along.
std::string substituteName(std::string label, std::string_view name, std::string_view williamTranslation);

// The display form of Arabic or Persian text (marks dropped, Hindi digits), each line on its
// own so that a text of several lines keeps its lines in reading order.
std::string shapeLines(std::string_view text);

} // namespace talune
