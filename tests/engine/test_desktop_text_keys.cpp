// The window's keys that edit a text beside what is typed: pasting and a held Backspace.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace {

// A window on SDL's offscreen driver, whose clipboard SDL keeps itself.
class DesktopKeys : public testing::Test {
protected:
    // The driver variable has to be set before SDL_Init, which reads it when it picks the video
    // backend. The window is made only after that, as it needs the video subsystem running.
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        engine::RunOptions window;
        window.width = window.height = 100;
        display_ = std::make_unique<engine::Display>(window);
        field_ = &scene_.createNode("field").addComponent<engine::ui::InputField>();
    }
    // As a member, the display would outlive this call and be destroyed after SDL_Quit, so it is
    // reset by hand first.
    void TearDown() override {
        display_.reset();
        SDL_Quit();
    }

    // Queues one key press in SDL; the engine sees nothing of it until frame() polls. No release
    // is ever queued, so a key pressed here stays down for the frames that follow.
    void key(SDL_Keycode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    // The input of one frame: what the window's events made of it.
    engine::Input& frame() {
        // beginFrame comes before the poll, so that the frame holds what this poll brings and not
        // what the last one left.
        engine::Input& in = engine::input();
        in.beginFrame();
        EXPECT_TRUE(display_->pollEvents(scene_));
        return in;
    }

    engine::Scene scene_;
    std::unique_ptr<engine::Display> display_;
    engine::ui::InputField* field_ = nullptr;
};

TEST_F(DesktopKeys, PasteTypesTheClipboardIntoTheFieldThatTakesTheKeys) {
    // The last four bytes are two-byte UTF-8 sequences, so a paste that cut or changed bytes
    // outside ASCII would show.
    ASSERT_EQ(SDL_SetClipboardText("Mira \xd8\xb3\xd8\xa7"), 0) << SDL_GetError();
    struct Case {
        const char* what;
        SDL_Keycode code;
        Uint16 mod;
        bool pastes;
    };
    const Case cases[] = {
        {"Ctrl+V", SDLK_v, KMOD_LCTRL, true},
        {"Cmd+V", SDLK_v, KMOD_LGUI, true},
        {"Shift+Insert", SDLK_INSERT, KMOD_LSHIFT, true},
        {"the paste key", SDLK_PASTE, KMOD_NONE, true},
        {"V alone is a letter, typed as such by the system", SDLK_v, KMOD_NONE, false},
        {"Insert alone", SDLK_INSERT, KMOD_NONE, false},
    };
    field_->activate();
    // Each key gets a frame of its own, so the text of one case cannot be taken for that of the
    // next.
    for (const Case& c : cases) {
        key(c.code, c.mod);
        EXPECT_EQ(frame().typedText(), c.pastes ? "Mira \xd8\xb3\xd8\xa7" : "") << c.what;
    }
    field_->endEdit();
    key(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(frame().typedText(), "") << "no field takes the keys: nothing to paste into";
}

TEST_F(DesktopKeys, BackspaceHeldDownDeletesOnAsTheSystemRepeatsIt) {
    // Repeats count only while a field is being edited, so the edit has to start before the first
    // press.
    field_->activate();
    key(SDLK_BACKSPACE);
    EXPECT_TRUE(frame().keyDown(engine::Key::Backspace));
    EXPECT_FALSE(frame().keyDown(engine::Key::Backspace)) << "held, no repeat yet";
    key(SDLK_BACKSPACE, KMOD_NONE, true);
    EXPECT_TRUE(frame().keyDown(engine::Key::Backspace)) << "a repeat deletes once more";
    field_->endEdit();
    key(SDLK_BACKSPACE, KMOD_NONE, true);
    EXPECT_FALSE(frame().keyDown(engine::Key::Backspace)) << "outside a text, repeats are no presses";
}

} // namespace
