/*
 * Drives a text field with simulated typing, keys and clicks and watches its text, its placeholder
 * and its two events. Input is first put into the Input object and takes effect when a frame runs,
 * so the helpers pair the two. Focus decides where typed text goes: a click or activate() gives
 * it, and Return, keypad Enter, a click elsewhere or hiding the field ends it and reports the
 * final text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "test_ui_support.h"

using engine::Key;
using engine::Node;
using engine::Scene;
using engine::ui::InputField;
using engine::ui::Text;
using namespace ui_test;

namespace {

// The listeners capture this to fill ended and changed, so a FieldScreen must stay where it was
// built and not be copied or moved.
struct FieldScreen {
    Scene scene;
    engine::Input in;
    Node* layer = nullptr;
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> ended, changed;

    FieldScreen() {
        layer = &layerNode(scene, "Layer");
        // Spans y from -350 to -250, well clear of the field's -40 to 40, so a click here can only
        // count as one outside the field.
        imageNode(scene, "elsewhere", *layer, {0, -300}, {200, 100});
        Node& fieldNode = scene.createNode("inputfield", layer);
        fieldNode.size = {400, 80};
        field = &fieldNode.addComponent<InputField>();
        shown = &scene.createNode("text", &fieldNode).addComponent<Text>();
        hint = &scene.createNode("placeholder", &fieldNode).addComponent<Text>();
        hint->text = "Click here..";
        field->textComponent = engine::refOf(*shown);
        field->placeholder = engine::refOf(*hint);
        field->onEndEdit.add([this](const std::string& t) { ended.push_back(t); });
        field->onValueChanged.add([this](const std::string& t) { changed.push_back(t); });
    }
    void type(const std::string& text) {
        in.typeText(text);
        engine::runFrame(scene, in);
    }
    // The release gets a frame of its own, so that the same key can be pressed afresh by the next
    // call, as two Backspaces in a row need.
    void key(Key k) {
        in.keyPress(k);
        engine::runFrame(scene, in);
        in.keyRelease(k);
        engine::runFrame(scene, in);
    }
    void clickAt(engine::Vec2 p) {
        pressAt(scene, in, p);
        releaseAt(scene, in, p);
    }
};

TEST(InputFieldEdit, ClickFocusesThenTypingAndBackspaceEditByCharacter) {
    FieldScreen s;
    // Text typed without focus is dropped, not kept for later: the first change reported below is
    // "Wil".
    s.type("ignored");
    EXPECT_EQ(s.field->text(), "") << "no focus, no text";
    s.clickAt({0, 0});
    ASSERT_TRUE(s.field->isFocused());
    EXPECT_EQ(engine::ui::keyboardFocus(), s.field);
    s.type("Wil");
    s.type("l\xc3\xa9");  // "lé": é is two bytes
    EXPECT_EQ(s.field->text(), "Will\xc3\xa9");
    EXPECT_EQ(s.shown->text, "Will\xc3\xa9");
    EXPECT_FALSE(s.hint->enabled()) << "the placeholder hides once there is text";
    s.key(Key::Backspace);
    EXPECT_EQ(s.field->text(), "Will") << "one character, both of its bytes";
    s.type("\xd8\xb4");  // an Arabic letter
    s.key(Key::Backspace);
    s.key(Key::Backspace);
    EXPECT_EQ(s.field->text(), "Wil");
    EXPECT_EQ(s.changed, (std::vector<std::string>{"Wil", "Will\xc3\xa9", "Will", "Will\xd8\xb4", "Will", "Wil"}));
    EXPECT_TRUE(s.ended.empty());
}

TEST(InputFieldEdit, ReturnEnterOrAClickElsewhereEndsTheEdit) {
    struct Case {
        const char* what;
        bool byClick;
        Key key;
    };
    // The click row never uses its key; Return only fills the field.
    for (const Case& c : {Case{"Return", false, Key::Return}, Case{"keypad Enter", false, Key::KeypadEnter},
                          Case{"click elsewhere", true, Key::Return}}) {
        FieldScreen s;
        s.clickAt({0, 0});
        s.type("Ann");
        if (c.byClick) s.clickAt({0, -300});
        else s.key(c.key);
        EXPECT_FALSE(s.field->isFocused()) << c.what;
        EXPECT_EQ(s.ended, (std::vector<std::string>{"Ann"})) << c.what;
        s.type("more");
        EXPECT_EQ(s.field->text(), "Ann") << c.what << ": typing after the end goes nowhere";
    }
}

TEST(InputFieldEdit, LimitPlaceholderAndEmptying) {
    FieldScreen s;
    s.field->characterLimit = 4;
    s.field->activate();
    // The literal is split because a hex escape swallows every hex digit after it, and c, d, e and
    // f are such digits. With a limit of 4, a, b, é and c go in and the rest is cut off.
    s.type("ab\xc3\xa9" "cdef");
    EXPECT_EQ(s.field->text(), "ab\xc3\xa9" "c") << "the limit counts characters, not bytes";
    s.type("\n\t");
    EXPECT_EQ(s.field->text(), "ab\xc3\xa9" "c") << "control characters are not text";
    s.field->setText("");
    EXPECT_TRUE(s.hint->enabled()) << "empty again: the placeholder shows";
    s.clickAt({0, 0});
    EXPECT_TRUE(s.ended.empty()) << "a click on the focused field keeps the edit going";
}

TEST(InputFieldEdit, AFieldThatIsHiddenEndsItsEdit) {
    FieldScreen s;
    s.clickAt({0, 0});
    s.type("Bo");
    s.field->node().setActive(false);
    // The edit ends in the frame after the field was hidden, with what had been typed by then.
    engine::runFrame(s.scene, s.in);
    EXPECT_EQ(s.ended, (std::vector<std::string>{"Bo"}));
    EXPECT_EQ(engine::ui::keyboardFocus(), nullptr);
}

} // namespace
