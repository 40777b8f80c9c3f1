/*
 * Carries out one settings command against a store the caller has opened, and answers with an exit
 * code: 0 when done, 1 when the store, key or value fails, 2 when the command is malformed.
 * Listing and getting first check that the store's file could be read, then print from its
 * entries. Setting converts the text to the named type, puts it in the store and reports success
 * only after saving and flushing.
 */
#include "SettingsCommand.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "engine/platform/SettingsStore.h"

namespace {

// Returns the exit code so that callers can end with return usage(err).
int usage(std::ostream& err) {
    err << "usage: talune settings list | get KEY | set KEY int|float|string VALUE [--data-dir DIR]\n";
    return 2;
}

// On false the store hasn't been changed and the reason is already on err, so the caller adds no
// message.
bool setValue(engine::SettingsStore& store, const std::string& key, engine::SettingType type,
              const std::string& text, std::ostream& err) {
    switch (type) {
    case engine::SettingType::Int: {
        std::int32_t v = 0;
        // Reading into a 32-bit type makes from_chars report overflow: 2147483647 is taken,
        // 2147483648 is not.
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc{} || ptr != text.data() + text.size()) {
            err << "\"" << text << "\" is not a 32-bit whole number\n";
            return false;
        }
        store.setInt(key, v);
        return true;
    }
    case engine::SettingType::Float: {
        float v = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // from_chars also reads "inf" and "nan" as floats, hence the isfinite test.
        if (ec != std::errc{} || ptr != text.data() + text.size() || !std::isfinite(v)) {
            err << "\"" << text << "\" is not a number\n";
            return false;
        }
        store.setFloat(key, v);
        return true;
    }
    case engine::SettingType::String:
        store.setString(key, text);
        return true;
    }
    return false;
}

// Whether the store could be read; says why not on err.
bool readable(const engine::SettingsStore& store, std::ostream& err) {
    // Each state other than Open must set this before the message below prints it, so a new state
    // needs its own case.
    const char* why = nullptr;
    switch (store.fileState()) {
    case engine::StoreFileState::Open: return true;
    case engine::StoreFileState::Busy: why = "is held locked by another program; try again once it is closed"; break;
    case engine::StoreFileState::Damaged: why = "is damaged and cannot be read"; break;
    case engine::StoreFileState::Unavailable: why = "cannot be read"; break;
    }
    err << "the settings store " << store.file().string() << ' ' << why << " (" << store.problem() << ")\n";
    return false;
}

} // namespace

int runSettingsCommand(engine::SettingsStore& store, const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err) {
    if (args.empty()) return usage(err);
    const std::string& verb = args[0];
    // Runs before the argument count is checked, so a bare "get" on an unreadable store returns 1,
    // not 2. "set" skips it and reports trouble when saving.
    if ((verb == "list" || verb == "get") && !readable(store, err)) return 1;
    if (verb == "list" && args.size() == 1) {
        for (const auto& entry : store.entries())
            out << entry.key << '\t' << engine::settingTypeName(entry.type()) << '\t'
                << engine::settingValueText(entry.value) << '\n';
        return 0;
    }
    if (verb == "get" && args.size() == 2) {
        for (const auto& entry : store.entries()) {
            if (entry.key != args[1]) continue;
            out << engine::settingValueText(entry.value) << '\n';
            return 0;
        }
        err << "no setting \"" << args[1] << "\"\n";
        return 1;
    }
    if (verb == "set" && args.size() == 4) {
        const auto type = engine::settingTypeFromName(args[2]);
        if (!type) return usage(err);
        if (!setValue(store, args[1], *type, args[3], err)) return 1;
        // flush runs only if save succeeded, and both must succeed for exit code 0.
        if (!store.save() || !store.flush()) {
            err << "the settings store " << store.file().string() << " could not be written (" << store.problem()
                << ")\n";
            return 1;
        }
        return 0;
    }
    return usage(err);
}
