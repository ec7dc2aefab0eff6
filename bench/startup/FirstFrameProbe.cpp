// Preloaded into a program under test, this notes the moment its first frame goes to the
// X server: the first image put into a window. It writes "first-frame <ns>" (monotonic
// clock) to standard error and lets the program run on.
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

std::atomic<bool> seen{false};

void NoteFirstFrame()
{
    if (seen.exchange(true))
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length = std::snprintf(
        line, sizeof line, "first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    if (write(STDERR_FILENO, line, static_cast<std::size_t>(length)) < 0)
        return;
}

template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}

extern "C" {

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
    uint16_t total_width, uint16_t total_height, uint16_t src_x, uint16_t src_y, uint16_t src_width,
    uint16_t src_height, int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format, uint8_t send_event,
    xcb_shm_seg_t shmseg, uint32_t offset)
{
    static const auto next = Next<decltype(&xcb_shm_put_image)>("xcb_shm_put_image");
    NoteFirstFrame();
    return next(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x, dst_y, depth,
        format, send_event, shmseg, offset);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable, xcb_gcontext_t gc,
    uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len,
    const uint8_t* data)
{
    static const auto next = Next<decltype(&xcb_put_image)>("xcb_put_image");
    NoteFirstFrame();
    return next(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
}
}
