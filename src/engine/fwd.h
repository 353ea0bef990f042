// Forward declarations of the engine's classes, for headers that only hold a Ref, an Asset or a reference.
#pragma once

namespace engine {

class Component;
class Fields;
class Json;
class Mover;
class Node;
class Template;

}  // namespace engine
