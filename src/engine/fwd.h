// Forward declarations of the engine's classes, for headers that only hold a Ref, an Asset or a reference.
#pragma once

namespace engine {

class AudioClip;
class AudioSource;
class Button;
class Canvas;
class Component;
class Fields;
class Image;
class InputField;
class Json;
class LayoutGroup;
class Mover;
class Node;
class PointerEvents;
class RawImage;
class ScrollView;
class SizeFitter;
class Slider;
class Sprite;
class Template;
class Text;
class Toggle;
class UiRect;

}  // namespace engine
