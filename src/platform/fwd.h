#pragma once

// The platform's types by name, for headers that only refer to them.

namespace sudsway {

namespace platform {

class Animator;
class App;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class Component;
class Graphic;
class Image;
class LineRenderer;
class LiquidVolume;
class Mesh;
class MeshRenderer;
class Node;
class Object;
class ParticleSystem;
class RectTransform;
class RigidBody;
class Rope;
class Scene;
class ScrollView;
class Slider;
class Text;
class Texture;
class VirtualCamera;

}  // namespace platform

// The platform is the vocabulary of every layer above it, so its names need no qualifier.
using namespace platform;

}  // namespace sudsway
