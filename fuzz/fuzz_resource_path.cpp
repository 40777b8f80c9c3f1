// The resource path check on arbitrary paths, and resolving them under a small resources
// folder with a file and a link that point outside it: a path is either refused or found
// inside the folder, never beside or above it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path root;
    fs::path canonicalRoot;
    Folder() {
        const fs::path base = fs::temp_directory_path() / ("talune-fuzz-paths-" + std::to_string(::getpid()));
        root = base / "resources";
        fs::create_directories(root / "text");
        std::ofstream(root / "text" / "english_3_0_0.txt") << "step#;label#;\n";
        std::ofstream(base / "secret.txt") << "outside";
        std::error_code ec;
        fs::create_symlink(base / "secret.txt", root / "text" / "secret.txt", ec);
        fs::create_directory_symlink(base, root / "up", ec);
        canonicalRoot = fs::canonical(root);
        engine::setLogQuiet(true);
    }
};

bool inside(const fs::path& file, const fs::path& root) {
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    static const engine::Resources resources(folder.root);
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const auto problem = engine::resourcePathProblem(path);
    if (!problem && (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)) std::abort();
    for (const auto kind : {engine::ResourceKind::Text, engine::ResourceKind::Picture}) {
        const auto file = resources.resolve(kind, path);
        if (!file) continue;
        if (problem) std::abort();
        std::error_code ec;
        if (!inside(fs::canonical(*file, ec), folder.canonicalRoot)) std::abort();
    }
    return 0;
}
