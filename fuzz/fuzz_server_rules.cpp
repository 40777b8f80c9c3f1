// The endpoint's rules reader on arbitrary text: it reads or refuses with RulesError, and
// what it reads answers any report and builds the remote configuration without failing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/Rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    talune::server::Rules rules;
    try {
        rules = talune::server::Rules::parse(text);
    } catch (const talune::server::RulesError&) {
        return 0;
    }
    talune::server::StatusReport report;
    report.platform = "ANDROID";
    report.version = "3.0.0";
    report.language = "ARABIC";
    report.timezone = std::string(text.substr(0, 64));
    rules.answerFor(report);
    rules.remoteUpdateValue({{"IOS", std::string(text.substr(0, 16))}, {"PC", "2.9"}});
    return 0;
}
