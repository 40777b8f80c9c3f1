// The endpoint's decoder of web queries on arbitrary bytes: it decodes or refuses with its
// own error, nothing else escapes, and every line the game's side joins and scrambles
// decodes back to the fields it was made of.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "protocol/StatusFields.h"
#include "protocol/StatusScramble.h"
#include "server/StatusReport.h"

namespace {

void decode(std::string_view query) {
    try {
        talune::server::decodeStatusQuery(query);
    } catch (const talune::server::QueryError&) {
    }
}

// The bytes cut into nine fields at every 0xFF, upper-cased as the game does.
talune::status::Fields fieldsOf(std::string_view text) {
    talune::status::Fields fields;
    std::size_t index = 0;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) == 0xFF) {
            if (++index == fields.size()) break;
            continue;
        }
        fields[index].push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return fields;
}

void roundTrip(std::string_view text) {
    const talune::status::Fields fields = fieldsOf(text);
    const std::string scrambled = talune::scramble::scrambleStatusLine(talune::status::joinFields(fields));
    if (talune::status::splitFields(talune::scramble::unscrambleStatusLine(scrambled)) != fields) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    decode(text);
    try {
        decode(talune::server::percentDecoded(text));
    } catch (const talune::server::QueryError&) {
    }
    roundTrip(text);
    return 0;
}
