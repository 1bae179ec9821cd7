// How quickly a window's program answers, as a window manager sees it: for the seconds given, every
// 100 ms in turn, a _NET_WM_PING (timed until the answer comes back on the root window) and a
// cover-and-uncover of a corner of the window (timed until the program has painted the uncovered
// part again: the window has no background, so the cover's colour stays there until then). Prints
// the counts and the slowest answers; exits 1 when any took longer than the limit or never came.
//
// window_answers WINDOW-ID SECONDS LIMIT-MS
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t kCover = 0xFF00FF;  // a colour the program never draws
constexpr int kCoverX = 8, kCoverY = 8, kCoverW = 48, kCoverH = 24;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = reply ? reply->atom : 0;
  std::free(reply);
  return a;
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Whether any pixel of the cover's rectangle on the screen still has the cover's colour (or, with
// covered, whether all of them have it).
bool coverShows(xcb_connection_t* c, xcb_window_t root, int x, int y, bool all) {
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(x), static_cast<int16_t>(y), kCoverW,
                       kCoverH, ~0u),
      nullptr);
  if (!image) return false;
  const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
  const int count = xcb_get_image_data_length(image) / 4;
  int matching = 0;
  for (int i = 0; i < count; ++i) matching += (pixels[i] & 0xFFFFFF) == kCover;
  std::free(image);
  return all ? matching == count : matching > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: window_answers WINDOW-ID SECONDS LIMIT-MS\n");
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  const double seconds = std::atof(argv[2]);
  const double limit = std::atof(argv[3]);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t root = screen->root;
  const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS"), ping = atom(c, "_NET_WM_PING");
  // Qt sends its answers to the root window's StructureNotify listeners (and the window manager).
  const uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);

  xcb_translate_coordinates_reply_t* place =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
  if (!place) {
    std::fprintf(stderr, "no window 0x%x\n", window);
    return 2;
  }
  const int coverX = place->dst_x + kCoverX, coverY = place->dst_y + kCoverY;
  std::free(place);
  const xcb_window_t cover = xcb_generate_id(c);
  const uint32_t coverValues[] = {kCover, 1};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, cover, root, static_cast<int16_t>(coverX), static_cast<int16_t>(coverY),
                    kCoverW, kCoverH, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, coverValues);

  int pings = 0, repaints = 0, late = 0, missing = 0;
  double slowestPing = 0, slowestRepaint = 0;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (uint32_t round = 1; Clock::now() < end; ++round) {
    if (round % 2) {
      xcb_client_message_event_t event{};
      event.response_type = XCB_CLIENT_MESSAGE;
      event.format = 32;
      event.window = window;
      event.type = protocols;
      event.data.data32[0] = ping;
      event.data.data32[1] = round;
      event.data.data32[2] = window;
      const auto sent = Clock::now();
      xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
      xcb_flush(c);
      bool answered = false;
      while (!answered && msSince(sent) < 3000) {
        xcb_generic_event_t* got = xcb_poll_for_event(c);
        if (!got) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          continue;
        }
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(got);
        answered = (got->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->data.data32[0] == ping &&
                   message->data.data32[1] == round;
        std::free(got);
      }
      const double took = msSince(sent);
      ++pings;
      if (!answered) ++missing;
      if (took > slowestPing) slowestPing = took;
      if (took > limit) {
        ++late;
        std::printf("ping %u answered after %.0f ms%s\n", round, took, answered ? "" : " (never)");
      }
    } else {
      // Above everything, the program's window too (it may have raised itself meanwhile).
      const uint32_t above = XCB_STACK_MODE_ABOVE;
      xcb_configure_window(c, cover, XCB_CONFIG_WINDOW_STACK_MODE, &above);
      xcb_map_window(c, cover);
      xcb_flush(c);
      const auto mapped = Clock::now();
      bool covered = false;
      while (!(covered = coverShows(c, root, coverX, coverY, true)) && msSince(mapped) < 1000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      xcb_unmap_window(c, cover);
      if (!covered) {
        // Nothing to time: the server never showed the cover.
        ++missing;
        std::printf("repaint %u: the cover never showed\n", round);
        xcb_flush(c);
        continue;
      }
      xcb_flush(c);
      const auto uncovered = Clock::now();
      bool painted = false;
      while (!(painted = !coverShows(c, root, coverX, coverY, false)) && msSince(uncovered) < 3000)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      const double took = msSince(uncovered);
      ++repaints;
      if (!painted) ++missing;
      if (took > slowestRepaint) slowestRepaint = took;
      if (took > limit) {
        ++late;
        std::printf("repaint %u after %.0f ms%s\n", round, took, painted ? "" : " (never)");
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::printf("pings %d, slowest %.0f ms; repaints %d, slowest %.0f ms; late %d, unanswered %d\n", pings, slowestPing,
              repaints, slowestRepaint, late, missing);
  xcb_disconnect(c);
  return late || missing ? 1 : 0;
}
