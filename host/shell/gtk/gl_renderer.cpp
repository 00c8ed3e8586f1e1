/*
 * Finds the renderer name by first checking for a GPU device node, then opening a windowless EGL
 * display, making an OpenGL ES 2 context current and reading GL_RENDERER from it. Every failing
 * step answers nothing rather than an error, and each resource made along the way is released
 * before returning: the surface, the context, the display and the thread's EGL state.
 */
#include "host/shell/gtk/gl_renderer.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <system_error>

namespace mg::host::shell {
namespace {

// A display that needs no window: Mesa's surfaceless platform where it has one, else the
// default display.
EGLDisplay windowless_display() {
  // EGL_NO_DISPLAY asks about client extensions, which exist before any display does.
  if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY) return display;
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// Current on a context of no surface, or on a 1 x 1 off-screen one where the display needs it.
std::optional<std::string> renderer_of(EGLDisplay display) {
  if (eglBindAPI(EGL_OPENGL_ES_API) == EGL_FALSE) return std::nullopt;
  const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE,
                           EGL_PBUFFER_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  if (eglChooseConfig(display, wanted, &config, 1, &configs) == EGL_FALSE || configs == 0) {
    return std::nullopt;
  }
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
  if (context == EGL_NO_CONTEXT) return std::nullopt;
  EGLSurface surface = EGL_NO_SURFACE;
  // When the display refuses a context with no surface, a 1 x 1 pbuffer is made current instead;
  // the config asked for pbuffer support for this.
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_FALSE) {
    const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, size);
    if (surface != EGL_NO_SURFACE) eglMakeCurrent(display, surface, surface, context);
  }
  std::optional<std::string> renderer;
  // Checked rather than trusting eglMakeCurrent's result, since the fallback's result is not kept.
  if (eglGetCurrentContext() == context) {
    if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) {
      renderer = name;
    }
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
  eglDestroyContext(display, context);
  return renderer;
}

bool has_gpu_device() {
  std::error_code error;
  // A missing /dev/dri sets error and leaves the loop empty rather than throwing; the NVIDIA
  // control node counts as a device too.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("render")) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", error);
}

}  // namespace

std::optional<std::string> offered_gl_renderer() {
  if (!has_gpu_device() || !epoxy_has_egl()) return std::nullopt;
  EGLDisplay display = windowless_display();
  if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) == EGL_FALSE) {
    return std::nullopt;
  }
  std::optional<std::string> renderer = renderer_of(display);
  eglTerminate(display);
  eglReleaseThread();
  return renderer;
}

}  // namespace mg::host::shell
