/*
 * Opens a GLES 2 context without a window and gives it an offscreen framebuffer to draw into.
 * create checks the size and runs init, which goes from display to config, context, an optional
 * pbuffer and last makeFramebuffer. A step that fails gives its reason and returns false; create
 * then logs it and drops the half-built object. Handles go into members as steps succeed, so the
 * destructor releases what was made so far.
 */
#include "engine/graphics/gl/egl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/base/log.h"

namespace engine::gl {

namespace {

// Matches whole words in a space-separated list, since one extension's name can begin another's.
// Searching for "GL_a" in "GL_a_b GL_a", the first hit ends at '_' and is passed over, the second
// ends the string and counts. A null list holds nothing.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
        bool startOk = p == list || p[-1] == ' ';
        bool endOk = p[n] == ' ' || p[n] == '\0';
        if (startOk && endOk) return true;
    }
    return false;
}

EGLDisplay openDisplay() {
    // Without a display, EGL lists its client extensions, or returns null where it does not know
    // that query.
    const char* clientExts = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExts, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (d != EGL_NO_DISPLAY) return d;
        }
    }
    // Not Mesa: whatever the default display is, if it offers pbuffers.
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<EglContext> EglContext::create(int width, int height) {
    std::unique_ptr<EglContext> ctx(new EglContext());
    std::string why;
    if (width <= 0 || height <= 0) {
        engine::log("headless GL: bad frame size %dx%d", width, height);
        return nullptr;
    }
    if (!ctx->init(width, height, why)) {
        engine::log("headless GL unavailable: %s", why.c_str());
        return nullptr;
    }
    return ctx;
}

bool EglContext::init(int width, int height, std::string& why) {
    width_ = width;
    height_ = height;
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        why = "no EGL display";
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        why = "eglInitialize failed";
        return false;
    }
    // Stored only once initialised, because the destructor makes EGL calls on display_ whenever it
    // is set.
    display_ = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        why = "no OpenGL ES API";
        return false;
    }
    const EGLint attribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                              EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                              EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                              EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed and still match nothing, so the count is checked too.
    if (!eglChooseConfig(display, attribs, &config, 1, &count) || count == 0) {
        why = "no EGL config with GLES 2, RGBA8, depth 24 and stencil 8";
        return false;
    }
    const EGLint ctxAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, ctxAttribs);
    if (context == EGL_NO_CONTEXT) {
        why = "eglCreateContext failed";
        return false;
    }
    context_ = context;
    const char* exts = eglQueryString(display, EGL_EXTENSIONS);
    if (!hasExtension(exts, "EGL_KHR_surfaceless_context")) {
        // Without surfaceless support, a context needs some surface to become current. Drawing
        // goes to fbo_ and not to this surface, so one pixel is enough.
        const EGLint pb[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        EGLSurface s = eglCreatePbufferSurface(display, config, pb);
        if (s == EGL_NO_SURFACE) {
            why = "no surfaceless context and no pbuffer";
            return false;
        }
        surface_ = s;
    }
    // The GL calls in makeFramebuffer act on the current context, so this must come first.
    if (!makeCurrent()) {
        why = "eglMakeCurrent failed";
        return false;
    }
    return makeFramebuffer(why);
}

bool EglContext::makeFramebuffer(std::string& why) {
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);

    const char* exts = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (hasExtension(exts, "GL_OES_packed_depth_stencil")) {
        glGenRenderbuffers(1, &depthStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width_, height_);
        // GLES 2 has no combined attachment point, so the one packed buffer is attached twice, as
        // depth and as stencil.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    } else {
        // Drawing needs the stencil only; depth stays unused by the 2D tree.
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        why = engine::format("offscreen framebuffer incomplete (0x%x)", status);
        return false;
    }
    // EGL takes the first viewport from the surface, which is the 1x1 pbuffer or none at all, so
    // the real size is set here.
    glViewport(0, 0, width_, height_);
    return true;
}

bool EglContext::makeCurrent() {
    return eglMakeCurrent(display_, surface_ ? surface_ : EGL_NO_SURFACE,
                          surface_ ? surface_ : EGL_NO_SURFACE, context_) == EGL_TRUE;
}

EglContext::~EglContext() {
    // GL objects can be deleted only while their context is current. If it cannot be made current,
    // they are left to go with the context.
    if (context_ && makeCurrent()) {
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (colour_) glDeleteRenderbuffers(1, &colour_);
        if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
        if (stencil_) glDeleteRenderbuffers(1, &stencil_);
    }
    if (display_) {
        // A context or surface that is still current is not destroyed until it is released, so it
        // is released first. The thread then has no current context, and any other EglContext
        // needs makeCurrent before its next GL call.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface_) eglDestroySurface(display_, surface_);
        if (context_) eglDestroyContext(display_, context_);
        // The display stays initialised: Mesa shares it within the process,
        // and terminating it under another live context would break that one.
    }
}

}  // namespace engine::gl
