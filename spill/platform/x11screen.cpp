// The free area of the X screen, the desktop's resolution and the window
// manager's frame, read on a connection of our own before the toolkit opens its.
#include "screenfit.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// How long the window manager may take to tell its frame.
constexpr int FrameWaitMs = 200;
// Room for a frame that fits every usual window manager: where the window
// fits with it, nobody is asked.
constexpr TFrame AmpleFrame{64, 64, 64, 64};
// A window manager that cannot tell its frame is assumed to draw about this.
constexpr TFrame UsualFrame{8, 8, 32, 8};

// xcb allocates its replies with malloc, so the owner frees them with std::free, not delete.
template <class T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> TReply<T> Owned(T* reply) {
  return TReply<T>(reply, &std::free);
}

// Owns one connection to the X server for the length of a scope; copying is forbidden because a
// second owner would disconnect it twice. Open must have returned true before Screen is called,
// which dereferences FScreen without a check.
class TDisplay {
public:
  // xcb_connect gives back a connection object even when it fails, so the error is looked up in
  // Open and the destructor can disconnect in either case.
  TDisplay() : FConnection(xcb_connect(nullptr, &FScreenNumber)) {}
  ~TDisplay() { xcb_disconnect(FConnection); }
  TDisplay(const TDisplay&) = delete;
  TDisplay& operator=(const TDisplay&) = delete;

  bool Open() {
    if (xcb_connection_has_error(FConnection))
      return false;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(FConnection));
    // Steps to the screen that DISPLAY names: ":0.1" sets FScreenNumber to 1, which takes one
    // step. If the server has fewer screens, rem reaches 0 and Open fails.
    for (int i = 0; it.rem && i < FScreenNumber; ++i)
      xcb_screen_next(&it);
    FScreen = it.rem ? it.data : nullptr;
    return FScreen != nullptr;
  }

  xcb_connection_t* Connection() const { return FConnection; }
  const xcb_screen_t& Screen() const { return *FScreen; }

  std::vector<xcb_atom_t> Atoms(const std::vector<const char*>& names) const {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    // All names are sent before the first reply is awaited, so the whole list costs about one
    // round trip. A failed reply still adds XCB_ATOM_NONE, which keeps each atom at the index of
    // its name.
    for (const char* name : names)
      cookies.push_back(xcb_intern_atom(FConnection, 0, std::uint16_t(std::strlen(name)), name));
    std::vector<xcb_atom_t> atoms;
    for (xcb_intern_atom_cookie_t cookie : cookies) {
      auto reply = Owned(xcb_intern_atom_reply(FConnection, cookie, nullptr));
      atoms.push_back(reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE));
    }
    return atoms;
  }

  // Only sends the question; the cookie is redeemed later by Cardinals or Text. The length counts
  // 32-bit units, so 4 means at most 16 bytes, and a longer value is cut off there.
  xcb_get_property_cookie_t Ask(xcb_window_t window, xcb_atom_t property, std::uint32_t longs) const {
    return xcb_get_property(FConnection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, longs);
  }

  // The property's 32-bit items, or its bytes as a text.
  std::vector<std::uint32_t> Cardinals(xcb_get_property_cookie_t cookie) const {
    auto reply = Owned(xcb_get_property_reply(FConnection, cookie, nullptr));
    // A property that is not set is answered with format 0, so it gives an empty list just as a
    // failed request does.
    if (!reply || reply->format != 32)
      return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 items.
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
  }
  std::string Text(xcb_get_property_cookie_t cookie) const {
    auto reply = Owned(xcb_get_property_reply(FConnection, cookie, nullptr));
    if (!reply || reply->format != 8)
      return {};
    // The value has no closing zero, so the length must be passed along.
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            std::size_t(xcb_get_property_value_length(reply.get()))};
  }

private:
  int FScreenNumber = 0;
  xcb_connection_t* FConnection;
  const xcb_screen_t* FScreen = nullptr;
};

// Indices into the list that Atoms returns: their order must match the names given in
// FitOnDisplay.
enum TAtom { aWorkArea, aCurrentDesktop, aSupported, aRequestFrame, aFrameExtents, aAtomCount };

// "Xft.dpi:\t144" among the desktop's X resources.
int XftDpi(const std::string& resources) {
  const std::string key = "Xft.dpi:";
  // A match counts only at the start of a line, so a longer resource name that merely ends in the
  // key is passed over. atoi skips the tab before the number; without an entry the result is 0,
  // which UserScale reads as none set.
  for (std::size_t at = resources.find(key); at != std::string::npos; at = resources.find(key, at + 1))
    if (at == 0 || resources[at - 1] == '\n')
      return std::atoi(resources.c_str() + at + key.size());
  return 0;
}

// The work area of the current desktop, else the whole screen.
TArea FreeArea(const TDisplay& display, const std::vector<std::uint32_t>& areas,
               const std::vector<std::uint32_t>& desktop) {
  const xcb_screen_t& screen = display.Screen();
  TArea whole{0, 0, screen.width_in_pixels, screen.height_in_pixels};
  // The areas come as left, top, width and height for each desktop in turn. Desktop 2 starts at
  // item 8 and needs 12 items; a shorter list gives the whole screen.
  const std::size_t current = desktop.empty() ? 0 : desktop[0];
  if (areas.size() < 4 * (current + 1))
    return whole;
  const std::uint32_t* a = &areas[4 * current];
  // The sizes are capped while still unsigned, so a huge value becomes the screen's size and not a
  // negative int.
  return {int(a[0]), int(a[1]), int(std::min<std::uint32_t>(a[2], whole.Width)),
          int(std::min<std::uint32_t>(a[3], whole.Height))};
}

// Asks the window manager what frame it would put round a new window: it sets
// _NET_FRAME_EXTENTS on a window that is never mapped.
TFrame AskFrame(const TDisplay& display, const std::vector<xcb_atom_t>& atoms) {
  xcb_connection_t* c = display.Connection();
  const xcb_window_t root = display.Screen().root;
  const xcb_window_t probe = xcb_generate_id(c);
  // The events are selected as the window is created, before the request goes out, so the answer
  // cannot come unnoticed.
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = probe;
  request.type = atoms[aRequestFrame];
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  // Polling does not send buffered requests, so without this flush the loop could wait in vain.
  xcb_flush(c);
  TFrame frame = UsualFrame;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(FrameWaitMs);
  for (bool told = false; !told;) {
    // Empties the queue before looking at the clock; xcb hands over each event, which must be
    // freed here.
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      told = told || ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == probe &&
                      change->atom == atoms[aFrameExtents]);
      std::free(event);
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (told || left.count() <= 0 || xcb_connection_has_error(c))
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Read even when the wait ran out. The four numbers come in TFrame's own order, left, right,
  // top, bottom; any other count leaves UsualFrame.
  const std::vector<std::uint32_t> extents = display.Cardinals(display.Ask(probe, atoms[aFrameExtents], 4));
  if (extents.size() == 4)
    frame = {int(extents[0]), int(extents[1]), int(extents[2]), int(extents[3])};
  xcb_destroy_window(c, probe);
  xcb_flush(c);
  return frame;
}

// The exact comparison with 1 holds because FitWindow clamps the scale to 1.0, and it returns the
// wished place unchanged where nothing has to move.
bool Fits(const TWindowWish& wish, const TArea& free, const TFrame& frame) {
  const TScreenFit fit = FitWindow(wish, free, frame);
  return fit.Scale == 1 && fit.Left == wish.Left && fit.Top == wish.Top;
}

// Qt takes X when asked to, or by default outside a Wayland session.
bool OnX() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // An empty value counts as unset. Only the first three letters are compared, so options after
  // "xcb" do not matter.
  if (platform && *platform)
    return std::strncmp(platform, "xcb", 3) == 0;
  const char* session = std::getenv("XDG_SESSION_TYPE");
  return !(session && std::strcmp(session, "wayland") == 0);
}

} // namespace

std::optional<TScreenFit> FitOnDisplay(TWindowWish wish) {
  if (!OnX())
    return std::nullopt;
  TDisplay display;
  if (!display.Open())
    return std::nullopt;
  const std::vector<xcb_atom_t> atoms =
      display.Atoms({"_NET_WORKAREA", "_NET_CURRENT_DESKTOP", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                     "_NET_FRAME_EXTENTS"});
  const xcb_window_t root = display.Screen().root;
  // The four questions are sent together and their replies read afterwards, which saves waiting
  // for each in turn.
  const auto areaCookie = display.Ask(root, atoms[aWorkArea], 4 * 64);
  const auto desktopCookie = display.Ask(root, atoms[aCurrentDesktop], 1);
  const auto supportedCookie = display.Ask(root, atoms[aSupported], 1024);
  const auto resourcesCookie = display.Ask(root, XCB_ATOM_RESOURCE_MANAGER, 1 << 16);
  const std::vector<std::uint32_t> areas = display.Cardinals(areaCookie);
  const std::vector<std::uint32_t> desktop = display.Cardinals(desktopCookie);
  const std::vector<std::uint32_t> supported = display.Cardinals(supportedCookie);
  // Must come before the first fit, since FitWindow divides by this scale; it replaces whatever
  // the caller put there.
  wish.UserScale = UserScale(XftDpi(display.Text(resourcesCookie)));
  const TArea free = FreeArea(display, areas, desktop);
  // Saves the wait for the window manager. A 1000x800 window wished at 100,100 on a free 1920x1080
  // at scale 1 ends at 1228 and 1028 with this frame, so it fits; wished at top 200 it would end
  // at 1128 and the real frame matters.
  if (Fits(wish, free, AmpleFrame))
    return FitWindow(wish, free, AmpleFrame);
  TFrame frame{}; // without a window manager there is no frame
  if (!supported.empty())
    frame = std::find(supported.begin(), supported.end(), atoms[aRequestFrame]) != supported.end()
                ? AskFrame(display, atoms)
                : UsualFrame;
  return FitWindow(wish, free, frame);
}
