/*
 * Holds the text of one entry and edits it from the keys. Changes go through setText, which cuts
 * to the limit, refreshes what is shown and then tells onValueChanged. The focus is held both in
 * focused_ and in the event system, so activate and endEdit keep the two in step.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {
std::string cutToLimit(const std::string& text, std::size_t limit) {
    if (limit == 0) return text;
    std::u32string points = utf8ToCodePoints(text);
    if (points.size() <= limit) return text;
    points.resize(limit);
    return codePointsToUtf8(points);
}

std::string withoutControls(const std::string& typed) {
    std::string out;
    for (char32_t c : utf8ToCodePoints(typed))
        if (c >= 0x20 && c != 0x7F) appendUtf8(out, c);
    return out;
}

void dropLastCharacter(std::string& text) {
    std::u32string points = utf8ToCodePoints(text);
    if (points.empty()) return;
    points.pop_back();
    text = codePointsToUtf8(points);
}
} // namespace

void InputField::setText(const std::string& newText) {
    std::string cut = cutToLimit(newText, characterLimit);
    // Compared after the cut, so typing into a full field sends no signal.
    if (cut == text_) return;
    text_ = std::move(cut);
    restartBlink();
    refreshDisplay();
    onValueChanged(text_);
}

void InputField::refreshDisplay() {
    if (auto* shown = textComponent.get()) shown->text = text_;
    if (auto* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

void InputField::activate() {
    if (focused_) return;
    // Ends the previous field's edit, so that field's onEndEdit runs before this one counts as
    // focused.
    setKeyboardFocus(this);
    focused_ = true;
    restartBlink();
    refreshDisplay();
}

void InputField::restartBlink() {
    if (Scene::exists()) blinkStart_ = Scene::current().frame();
}

void InputField::takeKeys(const Input& in) {
    if (!focused_) return;
    std::string next = text_;
    if (in.keyDown(Key::Backspace)) dropLastCharacter(next);
    // Backspace has already acted, so both in one frame replace the last character.
    next += withoutControls(in.typedText());
    setText(next);
    if (in.keyDown(Key::Return) || in.keyDown(Key::KeypadEnter)) endEdit();
}

void InputField::endEdit() {
    if (!focused_) return;
    // Lowered first, because setKeyboardFocus calls endEdit again and the check above must stop
    // that second call.
    focused_ = false;
    if (keyboardFocus() == this) setKeyboardFocus(nullptr);
    onEndEdit(text_);
}

} // namespace engine::ui
