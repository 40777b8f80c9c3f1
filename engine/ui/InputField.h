#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"

namespace engine {
class Input;
}

namespace engine::ui {

// A one-line text entry. A click on it (or activate()) gives it the keyboard; typed text
// goes in, Backspace removes the last character, Return or keypad Enter, or a click
// anywhere else, ends the edit with onEndEdit. The node's rectangle catches the pointer.
class InputField : public Component {
public:
    // Where the entered text is shown, and what is shown while it is empty.
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    // Most characters (code points) the text may hold; 0 for no limit.
    std::size_t characterLimit = 0;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit); onValueChanged when it changed.
    void setText(const std::string& text);

    void activate();
    bool isFocused() const { return focused_; }
    // The frame in which the field last gained the keys or changed its text: its caret's
    // blink counts from there (see Caret.h).
    std::uint64_t blinkStartFrame() const { return blinkStart_; }

    // Keyboard side, driven by the event system while the field has the focus.
    void takeKeys(const Input& input);
    void endEdit();

    // Shows the text or the placeholder as the text says.
    void refreshDisplay();

private:
    void restartBlink();

    std::string text_;
    bool focused_ = false;
    std::uint64_t blinkStart_ = 0;
};

} // namespace engine::ui
