/*
 * Wraps one Xlib connection and works on the root window's direct children: listing them, closing
 * or destroying them, reading their hints and 32-bit properties, sampling pixels and moving the
 * keyboard focus. Each XDisplay owns its connection alone; a move leaves the source null, which
 * the destructor skips.
 */
#include "x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <map>

namespace mg::test {

Result<XDisplay> XDisplay::open(const std::string& name) {
  // A window may go away between listing and reading it; Xlib's default handler would then end
  // the test process.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  Display* display = XOpenDisplay(name.c_str());
  if (display == nullptr) return Error{"cannot open X display " + name};
  return XDisplay(display);
}

XDisplay::~XDisplay() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

namespace {

// The root's children that `keep` accepts, by title and attributes.
template <class Keep>
std::vector<TopLevelWindow> top_level(Display* display, Keep keep) {
  std::vector<TopLevelWindow> found;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    return found;
  }
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    std::string window_title;
    // A window without WM_NAME keeps an empty title, and a returned name is freed whether or not
    // the call reported success.
    if (XFetchName(display, children[i], &name) && name != nullptr) window_title = name;
    if (name != nullptr) XFree(name);
    XWindowAttributes attributes;
    // A child that went away after the tree was listed fails here and is left out.
    if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
    TopLevelWindow window{children[i], window_title, attributes.width, attributes.height,
                          attributes.map_state == IsViewable};
    if (keep(window)) found.push_back(window);
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

std::vector<TopLevelWindow> XDisplay::windows_titled(const std::string& title) {
  return top_level(display_, [&](const TopLevelWindow& window) { return window.title == title; });
}

std::vector<TopLevelWindow> XDisplay::viewable_windows() {
  return top_level(display_, [](const TopLevelWindow& window) { return window.viewable; });
}

// The first data word names WM_DELETE_WINDOW and the second a timestamp, so the program itself
// decides whether to close.
void XDisplay::request_close(XWindowId window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

void XDisplay::destroy(XWindowId window) {
  XDestroyWindow(display_, window);
  XFlush(display_);
}

std::optional<std::pair<int, int>> XDisplay::smallest_size(XWindowId window) {
  XSizeHints hints{};
  long given = 0;
  // Answers nothing both when the window has no WM_NORMAL_HINTS and when its hints leave the
  // minimum size unset.
  if (!XGetWMNormalHints(display_, window, &hints, &given) || (hints.flags & PMinSize) == 0) {
    return std::nullopt;
  }
  return std::pair{hints.min_width, hints.min_height};
}

std::vector<unsigned long> XDisplay::cardinals(XWindowId window, const std::string& property) {
  std::vector<unsigned long> values;
  const Atom name = XInternAtom(display_, property.c_str(), False);
  // Reads in chunks of up to 65536 items, the offset advancing by the items read, until the server
  // reports none left.
  for (long offset = 0;;) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, name, offset, 1 << 16, False, AnyPropertyType, &type,
                           &format, &count, &left, &data) != Success) {
      return {};
    }
    // Xlib hands 32-bit items over as longs, sign-extended.
    if (format == 32) {
      const auto* items = reinterpret_cast<const unsigned long*>(data);
      // With a 64-bit long, an item 0xFFFFFFFE arrives as 0xFFFFFFFFFFFFFFFE; the mask gives back
      // 0xFFFFFFFE.
      for (unsigned long i = 0; i < count; ++i) values.push_back(items[i] & 0xffffffffUL);
    }
    if (data != nullptr) XFree(data);
    // Every chunk has the same format, so a property of another format ends the read on its first
    // chunk and answers empty.
    if (format != 32 || left == 0) return values;
    offset += static_cast<long>(count);
  }
}

std::optional<std::array<int, 3>> XDisplay::most_common_colour(XWindowId window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes) || attributes.width <= 0) return {};
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::map<unsigned long, long> counts;
  for (int y = 0; y < image->height; ++y) {
    // Counts each raw pixel value over the whole image; max_element keeps the first of equal
    // counts, so a tie goes to the lowest value.
    for (int x = 0; x < image->width; ++x) ++counts[XGetPixel(image, x, y)];
  }
  const unsigned long pixel =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  // Shifts the mask down to its lowest set bit and scales: 0xFF0000 gives shift 16 and mask 0xFF,
  // keeping 128 as 128, while mask 0x1F turns 31 into 255.
  const auto channel = [&](unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) mask >>= 1, ++shift;
    return mask == 0 ? 0 : static_cast<int>(((pixel >> shift) & mask) * 255 / mask);
  };
  const std::array<int, 3> colour = {channel(image->red_mask), channel(image->green_mask),
                                     channel(image->blue_mask)};
  XDestroyImage(image);
  return colour;
}

XWindowId XDisplay::input_focus() {
  Window focus = None;
  int revert_to = 0;
  XGetInputFocus(display_, &focus, &revert_to);
  // PointerRoot means the focus follows the pointer rather than one window, and is answered as
  // None.
  return focus == PointerRoot ? None : focus;
}

void XDisplay::clear_input_focus() {
  XSetInputFocus(display_, None, RevertToNone, CurrentTime);
  XSync(display_, False);
}

std::vector<int> XDisplay::red_column(XWindowId window, int x) {
  XWindowAttributes attributes;
  // XGetImage fails on a window that is not viewable, so such a window is answered empty before
  // asking.
  if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) {
    return {};
  }
  XImage* image = XGetImage(display_, window, x, 0, 1, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<int> reds;
  for (int y = 0; y < attributes.height; ++y) {
    // __builtin_ctzl gives the mask's shift: 16 for 0xFF0000, so a pixel 0xC81020 reads as red
    // 0xC8, 200.
    reds.push_back(static_cast<int>((XGetPixel(image, 0, y) & image->red_mask) >>
                                    __builtin_ctzl(image->red_mask)));
  }
  XDestroyImage(image);
  return reds;
}

}  // namespace mg::test
