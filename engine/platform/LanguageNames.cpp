/*
 * Finds the English name of a language by cutting a locale down to its language code and looking
 * that up in a fixed table. Several codes may share a name: "iw" and "he" both give "Hebrew", and
 * "nb", "nn" and "no" all give "Norwegian".
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/Device.h"

namespace engine {
namespace {

// ISO 639-1 codes (and the three-letter codes phones report for some) with the English
// names platforms give them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 86> languageNames{{
    {"af", "Afrikaans"}, {"am", "Amharic"}, {"ar", "Arabic"}, {"az", "Azerbaijani"},
    {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"bn", "Bengali"}, {"bs", "Bosnian"},
    {"ca", "Catalan"}, {"cs", "Czech"}, {"cy", "Welsh"}, {"da", "Danish"},
    {"de", "German"}, {"el", "Greek"}, {"en", "English"}, {"eo", "Esperanto"},
    {"es", "Spanish"}, {"et", "Estonian"}, {"eu", "Basque"}, {"fa", "Persian"},
    {"fi", "Finnish"}, {"fil", "Filipino"}, {"fo", "Faroese"}, {"fr", "French"},
    {"ga", "Irish"}, {"gl", "Galician"}, {"gu", "Gujarati"}, {"ha", "Hausa"},
    {"he", "Hebrew"}, {"hi", "Hindi"}, {"hr", "Croatian"}, {"hu", "Hungarian"},
    {"hy", "Armenian"}, {"id", "Indonesian"}, {"ig", "Igbo"}, {"is", "Icelandic"},
    {"it", "Italian"}, {"iw", "Hebrew"}, {"ja", "Japanese"}, {"jv", "Javanese"},
    {"ka", "Georgian"}, {"kk", "Kazakh"}, {"km", "Khmer"}, {"kn", "Kannada"},
    {"ko", "Korean"}, {"ku", "Kurdish"}, {"ky", "Kyrgyz"}, {"lo", "Lao"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"}, {"mk", "Macedonian"}, {"ml", "Malayalam"},
    {"mn", "Mongolian"}, {"mr", "Marathi"}, {"ms", "Malay"}, {"my", "Burmese"},
    {"nb", "Norwegian"}, {"ne", "Nepali"}, {"nl", "Dutch"}, {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"pa", "Punjabi"}, {"pl", "Polish"}, {"ps", "Pashto"},
    {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"}, {"si", "Sinhala"},
    {"sk", "Slovak"}, {"sl", "Slovenian"}, {"so", "Somali"}, {"sq", "Albanian"},
    {"sr", "Serbian"}, {"sv", "Swedish"}, {"sw", "Swahili"}, {"ta", "Tamil"},
    {"te", "Telugu"}, {"th", "Thai"}, {"tl", "Filipino"}, {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"ur", "Urdu"}, {"uz", "Uzbek"}, {"vi", "Vietnamese"},
    {"zh", "Chinese"}, {"zu", "Zulu"},
}};

} // namespace

// Without a separator the whole input is the code. DesktopDevice::preferredLanguage() compares the
// result with the exact word "Unknown" to move on to its next candidate, so the two must change
// together.
std::string englishLanguageName(std::string_view localeOrCode) {
    // "pt_BR.UTF-8", "zh-Hant", "sr@latin": the language is the part before any of "_-.@".
    const std::string_view code = localeOrCode.substr(0, localeOrCode.find_first_of("_-.@"));
    // The table is in lower case, so "PT" has to become "pt" first. The lambda takes unsigned char
    // because tolower() is undefined for negative values.
    std::string lower(code);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Whole codes are compared, so "fil" does not match "fi", and the order of the table does not
    // matter. The array's declared size must equal its number of entries: a spare slot would hold
    // an empty code, and an empty input would match it and return an empty name.
    const auto it = std::find_if(languageNames.begin(), languageNames.end(),
                                 [&](const auto& entry) { return entry.first == lower; });
    return it == languageNames.end() ? "Unknown" : std::string(it->second);
}

} // namespace engine
