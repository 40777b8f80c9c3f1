/*
 * Checks how resource paths are refused, how a kind and a path without extension lead to a file
 * under a root, and how sprite sidecars and materials are parsed. Tests build a scratch folder
 * when they need competing or unwanted files, and read the fixtures when the content matters.
 * Loading through Resources puts trouble in the error log and still returns a value or nothing,
 * while the free parse functions throw ResourceError, so the two are tested differently. The last
 * test walks the packaged resources and reads the JSON files there with the same parsers.
 */
#include <gtest/gtest.h>

#include "engine/text/Json.h"
#include "engine/platform/Resources.h"
#include "platform_test_support.h"

using namespace engine;
using engine::testing::ErrorLog;

namespace {
const std::filesystem::path fixtures = std::filesystem::path(TALUNE_TEST_FIXTURES) / "engine" / "resources";
}

TEST(ResourcePath, RefusesPathsThatCouldLeaveTheRoot) {
    using namespace std::string_literals;
    // Dots are refused only as a whole ".." segment, so "x..y/z.." and "..." pass, and so does a
    // lone "." segment.
    for (const std::string ok : {"drawable/ma2", "fonts/Burbank Big Condensed", "a/./b", "x..y/z..", "...",
                                 "text/english_3_0_0"}) {
        EXPECT_EQ(resourcePathProblem(ok), std::nullopt) << ok;
    }
    // Each path is paired with a piece of the expected message. "drawable/.." is refused although
    // it would only lead back to the root. The s suffix on the last path keeps the bytes after the
    // NUL; a plain literal would end there and become the accepted "drawable/ma2".
    const std::pair<std::string, const char*> refused[] = {
        {"", "empty"},
        {"/etc/passwd", "absolute"},
        {"..", "\"..\" segment"},
        {"../secret", "\"..\" segment"},
        {"drawable/../../secret", "\"..\" segment"},
        {"drawable/..", "\"..\" segment"},
        {"drawable\\ma2", "backslash"},
        {"drawable/ma2\0.txt"s, "NUL"},
    };
    for (const auto& [path, why] : refused) {
        const auto problem = resourcePathProblem(path);
        ASSERT_TRUE(problem.has_value()) << path;
        EXPECT_NE(problem->find(why), std::string::npos) << *problem;
    }
}

TEST(Resources, ResolveTriesTheExtensionsOfTheKindInOrder) {
    ScratchFolder root;
    // Two names exist with two extensions, the less preferred one written first, so the expected
    // .ogg and .png can only come from the order in which extensions are tried.
    for (const char* file : {"raw/both.wav", "raw/both.ogg", "raw/only.mp3", "drawable/pic.jpg", "drawable/two.jpg",
                             "drawable/two.png", "fonts/Noto Thai.otf", "text/story.txt", "shapes/grey.material.json"}) {
        root.write(file, "x");
    }
    const Resources resources(root.path());
    const struct {
        ResourceKind kind;
        const char* path;
        const char* file;
    } cases[] = {
        {ResourceKind::Sound, "raw/both", "raw/both.ogg"},
        {ResourceKind::Sound, "raw/only", "raw/only.mp3"},
        {ResourceKind::Picture, "drawable/pic", "drawable/pic.jpg"},
        {ResourceKind::Picture, "drawable/two", "drawable/two.png"},
        {ResourceKind::Font, "fonts/Noto Thai", "fonts/Noto Thai.otf"},
        {ResourceKind::Text, "text/story", "text/story.txt"},
        {ResourceKind::Material, "shapes/grey", "shapes/grey.material.json"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resources.resolve(c.kind, c.path), root / c.file) << c.path;
    }
    EXPECT_EQ(resources.resolve(ResourceKind::Sound, "drawable/pic"), std::nullopt) << "kinds do not mix";
    EXPECT_EQ(resources.resolve(ResourceKind::Text, "text/story.txt"), std::nullopt) << "paths carry no extension";
    EXPECT_FALSE(resources.exists(ResourceKind::Picture, "drawable/none"));
}

TEST(Resources, RefusedPathsReadAsAbsentWithAnErrorEvenWhenTheFileExists) {
    ScratchFolder dir;
    dir.write("secret.txt", "do not read");
    dir.write("root/text/inside.txt", "fine");
    // The link lies inside the root and its target outside, so nothing in the path text
    // "text/link" gives it away; the refusal has to come from looking at where the link leads. The
    // folder root/text exists by now because inside.txt was written first.
    std::filesystem::create_symlink(dir / "secret.txt", dir / "root/text/link.txt");
    const Resources resources(dir / "root");

    ErrorLog errors;
    EXPECT_EQ(resources.loadText("../secret"), std::nullopt);
    EXPECT_TRUE(errors.contains("resource \"../secret\" refused: the resource path contains a \"..\" segment"));
    // secret.txt does exist at this absolute place, so the empty result comes from the refusal and
    // not from a missing file.
    EXPECT_EQ(resources.loadText((dir / "secret").string()), std::nullopt);
    EXPECT_TRUE(errors.contains("refused: the resource path is absolute"));
    EXPECT_EQ(resources.loadText("text/link"), std::nullopt);
    EXPECT_TRUE(errors.contains("leaves the resources root through a link"));
    EXPECT_EQ(resources.loadText("text/inside"), "fine");
}

TEST(Resources, LoadsTextExactly) {
    const Resources resources(fixtures);
    // The bytes are written as escapes, so the comparison is byte for byte, final newline
    // included, whatever encoding the compiler assumes for the source.
    EXPECT_EQ(resources.loadText("text/greeting"), "Hello\n\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85\n");
    EXPECT_EQ(resources.loadText("text/missing"), std::nullopt);
}

TEST(Resources, SpriteMetadataFromTheSidecarOrDefaults) {
    const Resources resources(fixtures);
    // The four borders differ, so two sides read in the wrong order would show. The count of 7 is
    // below 4 * 2 = 8, which is allowed: a grid may have cells left over.
    const SpriteMeta panel = resources.spriteMeta("shapes/panel");
    ASSERT_TRUE(panel.border.has_value());
    EXPECT_EQ(panel.border->left, 10);
    EXPECT_EQ(panel.border->bottom, 12);
    EXPECT_EQ(panel.border->right, 14);
    EXPECT_EQ(panel.border->top, 16);
    EXPECT_EQ(panel.pixelsPerUnit, 250);
    ASSERT_TRUE(panel.grid.has_value());
    EXPECT_EQ(panel.grid->columns, 4);
    EXPECT_EQ(panel.grid->rows, 2);
    EXPECT_EQ(panel.grid->count, 7);

    const SpriteMeta plain = resources.spriteMeta("shapes/no-sidecar");
    EXPECT_FALSE(plain.border || plain.grid);
    EXPECT_EQ(plain.pixelsPerUnit, 100);

    ErrorLog errors;
    // A bad sidecar does not throw here: the mistake goes to the error log and the caller gets
    // metadata without the grid.
    const SpriteMeta broken = resources.spriteMeta("shapes/broken");
    EXPECT_FALSE(broken.grid.has_value());
    EXPECT_TRUE(errors.contains("broken.json: \"grid\" count exceeds columns * rows"));
}

TEST(Resources, SidecarMistakesAreNamed) {
    // Each text breaks a rule, and only a piece of the message is compared. The last one lacks its
    // closing brace: it is 23 characters long, so the error is placed at column 24, one past the
    // end, counting from 1.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "expected a JSON object"},
        {"{\"borders\": [1, 1, 1, 1]}", "unknown field \"borders\""},
        {"{\"border\": [1, 1, 1]}", "\"border\" must be an array of 4 numbers"},
        {"{\"border\": [1, \"1\", 1, 1]}", "\"border\" must be a number"},
        {"{\"border\": [1, -1, 1, 1]}", "must not be negative"},
        {"{\"pixelsPerUnit\": 0}", "\"pixelsPerUnit\" must be greater than 0"},
        {"{\"grid\": [2, 1.5, 2]}", "whole numbers"},
        {"{\"grid\": [0, 1, 0]}", "whole numbers"},
        {"{\"border\": [1, 1, 1, 1]", "JSON error at line 1, column 24"},
    };
    for (const auto& [json, message] : cases) {
        try {
            parseSpriteMeta(json, "pic.json");
            ADD_FAILURE() << json;
        } catch (const ResourceError& e) {
            const std::string what = e.what();
            EXPECT_TRUE(what.starts_with("pic.json: ")) << what;
            EXPECT_NE(what.find(message), std::string::npos) << what;
        }
    }
}

TEST(Resources, MaterialsOfEachEffect) {
    const Resources resources(fixtures);
    const auto tint = resources.material("effects/red");
    ASSERT_TRUE(tint.has_value());
    EXPECT_EQ(tint->effect, MaterialEffect::Tint);
    EXPECT_EQ(tint->color, Color::fromHex("#ff4040"));
    EXPECT_FLOAT_EQ(tint->amount, 0.6f);

    EXPECT_EQ(parseMaterial(R"({"effect": "grayscale"})", "m").effect, MaterialEffect::Grayscale);
    const Material flash = parseMaterial(R"({"effect": "flash", "color": "#FFFFFF80"})", "m");
    EXPECT_EQ(flash.effect, MaterialEffect::Flash);
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_FLOAT_EQ(flash.color.a, 128.0f / 255.0f);

    const std::pair<const char*, const char*> mistakes[] = {
        {R"({})", "missing field \"effect\""},
        {R"({"effect": "blur"})", "unknown effect \"blur\""},
        {R"({"effect": "flash"})", "missing field \"color\""},
        {R"({"effect": "tint", "color": "red"})", "\"color\" must be \"#rrggbb\""},
        {R"({"effect": "tint", "color": "#12345g"})", "\"color\" must be"},
        {R"({"effect": "tint", "color": "#123456", "amount": 1.5})", "\"amount\" must be between 0 and 1"},
        {R"({"effect": "grayscale", "colour": "#123456"})", "unknown field \"colour\""},
    };
    for (const auto& [json, message] : mistakes) {
        try {
            parseMaterial(json, "m.material.json");
            ADD_FAILURE() << json;
        } catch (const ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(Resources, EveryPackagedSidecarAndMaterialReads) {
    const std::filesystem::path root = TALUNE_DEFAULT_RESOURCES;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.ends_with(".json")) continue;
        const auto text = readFileText(entry.path());
        ASSERT_TRUE(text.has_value()) << entry.path();
        // replace_extension changes the path in place, hence the copy. It swaps only the last
        // extension, so "panel.json" is looked for as "panel.png".
        auto besideIt = [&](const char* extension) {
            return std::filesystem::exists(std::filesystem::path(entry.path()).replace_extension(extension));
        };
        // This has to come first: such a name also ends in .json, and besideIt would look for
        // "grey.material.png" and take the material for a sidecar without a picture.
        if (name.ends_with(".material.json")) {
            EXPECT_NO_THROW(parseMaterial(*text, entry.path().string()));
        } else if (besideIt(".ttc")) {
            // A font collection's sidecar names the face to open.
            const JsonValue sidecar = parseJson(*text);
            const JsonValue* face = sidecar.find("face");
            ASSERT_NE(face, nullptr) << entry.path();
            EXPECT_GE(face->asNumber(), 0) << entry.path();
        } else {
            EXPECT_TRUE(besideIt(".png") || besideIt(".jpg")) << entry.path() << " stands beside no picture";
            EXPECT_NO_THROW(parseSpriteMeta(*text, entry.path().string()));
        }
        ++checked;
    }
    std::cout << checked << " resource JSON files read\n";
}
