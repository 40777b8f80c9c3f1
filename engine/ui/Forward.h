#pragma once

// The scene and UI types a header names only by pointer or reference, declared once so
// that screen headers need not pull in the whole toolkit.
namespace engine {
class Node;
class Scene;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
class UILayer;
} // namespace ui
} // namespace engine
