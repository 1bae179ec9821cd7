/* The least a program can do to show the monitor's live content, with no toolkit: the floor that
 * bench/compare-monitors.sh holds the monitor to.
 *
 * One 364 x 407 window. Every 100 ms: one pread of a kept-open /proc/meminfo, the graph scrolled 2 px
 * on the X server (CopyArea with graphics exposures off) and the new 2-px column filled. Every second:
 * the nine figures, drawing only the digits that changed from digit pixmaps uploaded once, and the
 * four meters, filling only the part that changed. One poll and one flush per wake-up.
 *
 * Usage: bench_limit_probe [--meminfo PATH]   (runs until a signal ends it)
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

enum { kWidth = 364, kHeight = 407 };
enum { kGraphX = 12, kGraphY = 280, kGraphW = 236, kGraphH = 100, kStep = 2 };
enum { kDigitW = 9, kDigitH = 15, kDigits = 10, kFigures = 9, kCells = 12 };
enum { kMeterX = 260, kMeterY = 40, kMeterW = 20, kMeterH = 200, kMeterGap = 24, kMeters = 4 };

static volatile sig_atomic_t g_stop = 0;
static void on_signal(int sig) { (void)sig; g_stop = 1; }

static int64_t now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (int64_t)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

/* The figures of one /proc/meminfo reading, in KiB. */
struct figures {
  uint64_t total, avail, swap_total, swap_free;
};

static uint64_t field(const char* text, const char* name) {
  const char* at = strstr(text, name);
  return at ? strtoull(at + strlen(name), NULL, 10) : 0;
}

static int read_figures(int fd, struct figures* out) {
  char text[8192];
  ssize_t n = pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  text[n] = '\0';
  out->total = field(text, "MemTotal:");
  out->avail = field(text, "MemAvailable:");
  out->swap_total = field(text, "SwapTotal:");
  out->swap_free = field(text, "SwapFree:");
  return 1;
}

static unsigned percent(uint64_t used, uint64_t total) { return total ? (unsigned)(used * 100 / total) : 0; }

/* Seven segments of a digit, as rectangles in a cell: a b c d e f g. */
static const uint8_t kSegments[kDigits] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
static void digit_rects(int d, xcb_rectangle_t* r, int* n) {
  const xcb_rectangle_t seg[7] = {{1, 0, 7, 2}, {7, 1, 2, 6}, {7, 8, 2, 6}, {1, 13, 7, 2},
                                  {0, 8, 2, 6}, {0, 1, 2, 6}, {1, 6, 7, 2}};
  *n = 0;
  for (int s = 0; s < 7; ++s)
    if (kSegments[d] >> s & 1) r[(*n)++] = seg[s];
}

int main(int argc, char** argv) {
  const char* meminfo = "/proc/meminfo";
  if (argc == 3 && strcmp(argv[1], "--meminfo") == 0) meminfo = argv[2];
  int fd = open(meminfo, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    perror(meminfo);
    return 1;
  }
  signal(SIGTERM, on_signal);
  signal(SIGINT, on_signal);

  int screen_no = 0;
  xcb_connection_t* c = xcb_connect(NULL, &screen_no);
  if (xcb_connection_has_error(c)) {
    fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screen_no; ++i) xcb_screen_next(&it);
  xcb_screen_t* screen = it.data;

  const uint32_t black = 0x000000, green = 0x00FF00, face = 0xC0C0C0;
  xcb_window_t win = xcb_generate_id(c);
  const uint32_t win_values[] = {face, XCB_EVENT_MASK_EXPOSURE};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, win, screen->root, 0, 0, kWidth, kHeight, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                    win_values);
  const char title[] = "limit probe";
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof title - 1, title);

  /* Graphics exposures off: a CopyArea then sends no NoExpose event back to wake the probe. */
  xcb_gcontext_t ink = xcb_generate_id(c), paper = xcb_generate_id(c), copy = xcb_generate_id(c);
  const uint32_t ink_values[] = {green, 0};
  const uint32_t paper_values[] = {black, 0};
  xcb_create_gc(c, ink, win, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, ink_values);
  xcb_create_gc(c, paper, win, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, paper_values);
  const uint32_t copy_values[] = {0};
  xcb_create_gc(c, copy, win, XCB_GC_GRAPHICS_EXPOSURES, copy_values);

  /* The ten digits, drawn once into server pixmaps; a changed digit is one CopyArea from here on. */
  xcb_pixmap_t digits[kDigits];
  for (int d = 0; d < kDigits; ++d) {
    digits[d] = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, digits[d], win, kDigitW, kDigitH);
    const xcb_rectangle_t all = {0, 0, kDigitW, kDigitH};
    xcb_poly_fill_rectangle(c, digits[d], paper, 1, &all);
    xcb_rectangle_t r[7];
    int n;
    digit_rects(d, r, &n);
    xcb_poly_fill_rectangle(c, digits[d], ink, (uint32_t)n, r);
  }
  xcb_map_window(c, win);
  xcb_flush(c);

  char shown[kFigures][kCells + 1];
  memset(shown, 0, sizeof shown);
  int meter_shown[kMeters];
  for (int m = 0; m < kMeters; ++m) meter_shown[m] = -1;
  int graph_y = kGraphH;
  int exposed = 0;

  struct pollfd pfd = {xcb_get_file_descriptor(c), POLLIN, 0};
  int64_t next_step = now_ms() + 100, next_second = now_ms();
  while (!g_stop) {
    int64_t wait = next_step - now_ms();
    if (wait < 0) wait = 0;
    if (poll(&pfd, 1, (int)wait) < 0) continue;
    xcb_generic_event_t* ev;
    while ((pfd.revents & POLLIN) && (ev = xcb_poll_for_event(c))) {
      if ((ev->response_type & 0x7F) == XCB_EXPOSE) exposed = 1;
      free(ev);
    }
    if (xcb_connection_has_error(c)) break;
    const int64_t now = now_ms();
    if (exposed) {
      /* Everything is drawn again on the next second's pass. */
      const xcb_rectangle_t graph = {kGraphX, kGraphY, kGraphW, kGraphH};
      xcb_poly_fill_rectangle(c, win, paper, 1, &graph);
      memset(shown, 0, sizeof shown);
      for (int m = 0; m < kMeters; ++m) meter_shown[m] = -1;
      next_second = now;
      exposed = 0;
    }
    if (now < next_step) {
      xcb_flush(c);
      continue;
    }
    next_step += 100;
    if (next_step < now) next_step = now + 100;

    struct figures f;
    if (!read_figures(fd, &f)) continue;
    const unsigned load = percent(f.total - f.avail, f.total);
    /* The graph: the picture moves left on the server, the new column is filled. */
    xcb_copy_area(c, win, win, copy, kGraphX + kStep, kGraphY, kGraphX, kGraphY, kGraphW - kStep, kGraphH);
    const int y = kGraphH - (int)(load * kGraphH / 100);
    const xcb_rectangle_t column = {kGraphX + kGraphW - kStep, kGraphY, kStep, kGraphH};
    xcb_poly_fill_rectangle(c, win, paper, 1, &column);
    const int top = y < graph_y ? y : graph_y, bottom = y > graph_y ? y : graph_y;
    const xcb_rectangle_t line = {kGraphX + kGraphW - kStep, (int16_t)(kGraphY + top), kStep,
                                  (uint16_t)(bottom - top + 1)};
    xcb_poly_fill_rectangle(c, win, ink, 1, &line);
    graph_y = y;

    if (now >= next_second) {
      next_second += 1000;
      if (next_second < now) next_second = now + 1000;
      const uint64_t values[kFigures] = {f.total,      f.avail,      f.total - f.avail, f.swap_total, f.swap_free,
                                         f.swap_total - f.swap_free, load, percent(f.swap_total - f.swap_free, f.swap_total),
                                         f.total + f.swap_total};
      for (int i = 0; i < kFigures; ++i) {
        char text[kCells + 1];
        snprintf(text, sizeof text, "%*llu", kCells, (unsigned long long)values[i]);
        for (int k = 0; k < kCells; ++k) {
          if (text[k] == shown[i][k]) continue;
          const int16_t x = (int16_t)(12 + k * (kDigitW + 2)), yy = (int16_t)(20 + i * 28);
          if (text[k] >= '0' && text[k] <= '9') {
            xcb_copy_area(c, digits[text[k] - '0'], win, copy, 0, 0, x, yy, kDigitW, kDigitH);
          } else {
            const xcb_rectangle_t blank = {x, yy, kDigitW, kDigitH};
            xcb_poly_fill_rectangle(c, win, paper, 1, &blank);
          }
          shown[i][k] = text[k];
        }
      }
      const int meters[kMeters] = {(int)load, (int)percent(f.swap_total - f.swap_free, f.swap_total), 0,
                                   (int)percent(f.total + f.swap_total - f.avail - f.swap_free, f.total + f.swap_total)};
      for (int m = 0; m < kMeters; ++m) {
        if (meters[m] == meter_shown[m]) continue;
        const int16_t x = (int16_t)(kMeterX + m * kMeterGap);
        const uint16_t lit = (uint16_t)(meters[m] * kMeterH / 100);
        const xcb_rectangle_t dark = {x, kMeterY, kMeterW, (uint16_t)(kMeterH - lit)};
        const xcb_rectangle_t bright = {x, (int16_t)(kMeterY + kMeterH - lit), kMeterW, lit};
        xcb_poly_fill_rectangle(c, win, paper, 1, &dark);
        if (lit) xcb_poly_fill_rectangle(c, win, ink, 1, &bright);
        meter_shown[m] = meters[m];
      }
    }
    xcb_flush(c);
  }
  xcb_disconnect(c);
  close(fd);
  return 0;
}
