#pragma once
// The application base: what the platform tells the game about its life.
//
// The game derives its one application object from this. Constructing it
// makes it the current application; the front end then asks it for its GL
// context attributes and tells it that launching has finished.
namespace engine {

// The buffers the drawing context is asked for.
struct GLContextAttrs {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

class Application {
public:
    using GLContextAttrs = engine::GLContextAttrs;

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The most recently constructed application still alive; null if none.
    static Application* getInstance();

    // In this order: launching finished (true to go on), going to the
    // background, coming back, and the chance to set the context attributes.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    virtual void initGLContextAttrs();

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
};

}  // namespace engine
