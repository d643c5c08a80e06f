/*
 * Keeps the current application and the requested GL context attributes in globals shared by the
 * program.
 */
#include "engine/platform/application.h"

namespace engine {

namespace {
Application* g_current = nullptr;
GLContextAttrs g_attrs;
}  // namespace

Application::Application() { g_current = this; }

Application::~Application() {
    // A newer application may have replaced this one, and then stays current.
    if (g_current == this) g_current = nullptr;
}

Application* Application::getInstance() { return g_current; }

void Application::initGLContextAttrs() {}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_attrs = attrs; }

GLContextAttrs Application::getGLContextAttrs() { return g_attrs; }

}  // namespace engine
