#include "platform/graphics/WindowPixels.h"

#include <sys/socket.h>

#include <atomic>
#include <bit>

#include "base/Log.h"

// Last, for the macros of Xlib.
#include <SDL.h>
#include <SDL_syswm.h>

namespace tavik {
namespace {

/// An error of the X server over the pixels would end the program in SDL's handler; those of other connections, such
/// as the one on which the drawing driver is being loaded meanwhile on another thread, still go to it.
struct Putting {
    std::atomic<::Display*> display = nullptr;
    std::atomic<XErrorHandler> passOn = nullptr;
    std::atomic<int> errors = 0;
};
Putting putting;

int CountError(::Display* display, XErrorEvent* error) {
    const XErrorHandler passOn = putting.passOn;
    if (display != putting.display && passOn) return passOn(display, error);
    ++putting.errors;
    return 0;
}

bool IsTrueColour(const XWindowAttributes& window) {
    return window.depth >= 24 && window.visual && window.visual->c_class == TrueColor &&
           window.visual->red_mask == 0xff0000 && window.visual->green_mask == 0xff00 &&
           window.visual->blue_mask == 0xff;
}

/// A server on another machine would take a while over so many pixels, longer than the renderer needs to draw them.
bool IsOnThisMachine(::Display* display) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(ConnectionNumber(display), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           address.ss_family == AF_UNIX;
}

}  // namespace

bool PutPixelsInWindow(SDL_Window* window, const Picture& picture) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (picture.IsEmpty() || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    ::Display* display = info.info.x11.display;
    const ::Window target = info.info.x11.window;
    XWindowAttributes attributes{};
    if (!IsOnThisMachine(display) || !XGetWindowAttributes(display, target, &attributes) ||
        attributes.width != picture.Width() || attributes.height != picture.Height() || !IsTrueColour(attributes)) {
        return false;
    }

    // Each pixel is 0xAARRGGBB in the machine's own order, which Xlib turns into the server's. Shared memory would
    // spare the copy through the socket, but making and filling it takes longer at the size of a screen.
    constexpr int kNativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XImage image{};
    image.width = picture.Width();
    image.height = picture.Height();
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(const_cast<std::uint32_t*>(picture.Pixels().data()));
    image.byte_order = kNativeOrder;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = kNativeOrder;
    image.bitmap_pad = 32;
    image.depth = attributes.depth;
    image.bytes_per_line = picture.Width() * 4;
    image.bits_per_pixel = 32;
    image.red_mask = attributes.visual->red_mask;
    image.green_mask = attributes.visual->green_mask;
    image.blue_mask = attributes.visual->blue_mask;
    if (!XInitImage(&image)) return false;

    putting.display = display;
    putting.errors = 0;
    putting.passOn = XSetErrorHandler(CountError);
    const GC context = XCreateGC(display, target, 0, nullptr);
    XPutImage(display, target, context, &image, 0, 0, 0, 0, static_cast<unsigned>(image.width),
              static_cast<unsigned>(image.height));
    XFreeGC(display, context);
    XSync(display, False);  // shown once the server has it
    XSetErrorHandler(putting.passOn);
    putting.display = nullptr;
    const bool put = putting.errors == 0;
    if (!put) log::Warning("The X server refused the picture that the window was to show first");
    return put;
}

}  // namespace tavik
