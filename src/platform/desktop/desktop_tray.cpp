/*
 * Shows desktop notifications over D-Bus and collects the clicks on them. `Show` connects if there
 * is no live connection, sends the notification and returns the handle from the reply. `Close` and
 * `TakeClicks` use that same connection and do nothing when there is none. Calls that go through
 * `AwaitReply` block for up to 2 s each and throw on failure, so `Show`, which makes two of them,
 * can hold its caller for longer.
 */
#include "platform/desktop/desktop_tray.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <dbus/dbus.h>

#include "engine/core/strings.h"

namespace tandrel {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kObject = "/org/freedesktop/Notifications";
constexpr const char* kClickRule =
    "type='signal',interface='org.freedesktop.Notifications',member='ActionInvoked'";
constexpr int kReplyMilliseconds = 2000;
constexpr dbus_int32_t kDesktopsOwnLifetime = -1;

using Message =
    std::unique_ptr<DBusMessage, decltype([](DBusMessage* message) { dbus_message_unref(message); })>;

// Owns a `DBusError` for one scope. It must be initialised before use and freed afterwards, and a
// copy would free the same message twice.
class BusError {
 public:
  BusError() { dbus_error_init(&error); }
  BusError(const BusError&) = delete;
  BusError& operator=(const BusError&) = delete;
  ~BusError() { dbus_error_free(&error); }

  DBusError* Slot() { return &error; }
  void ThrowIfSet() const {
    if (dbus_error_is_set(&error)) throw std::runtime_error(error.message);
  }

 private:
  DBusError error;
};

Message NewCall(const char* method) {
  return Message(dbus_message_new_method_call(kService, kObject, kService, method));
}

Message AwaitReply(DBusConnection& bus, const Message& call) {
  BusError error;
  // An error reply from the service also sets the error, so a message that is returned is a real
  // answer.
  Message reply(
      dbus_connection_send_with_reply_and_block(&bus, call.get(), kReplyMilliseconds, error.Slot()));
  error.ThrowIfSet();
  return reply;
}

// The library ends the process when it is handed malformed text.
void AppendText(DBusMessageIter& arguments, const std::string& text) {
  // Malformed text goes out as an empty string, which keeps the number and order of the arguments
  // intact.
  const char* characters = dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : "";
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&characters));
}

// The element type is needed even for an empty list: "{sv}" without texts makes an empty
// dictionary. Only strings are appended, so a list with texts needs "s".
void AppendList(DBusMessageIter& arguments, const char* elementType, const std::vector<std::string>& texts) {
  DBusMessageIter list;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, elementType, &list);
  for (const std::string& text : texts) AppendText(list, text);
  dbus_message_iter_close_container(&arguments, &list);
}

}  // namespace

void DesktopTray::Disconnect::operator()(DBusConnection* connection) const {
  // A private connection has to be closed before its last reference is dropped; libdbus doesn't do
  // that by itself.
  dbus_connection_close(connection);
  dbus_connection_unref(connection);
}

DesktopTray::DesktopTray(std::string appName, std::string iconPath, std::string busAddress)
    : appName(std::move(appName)), iconPath(std::move(iconPath)), busAddress(std::move(busAddress)) {}

NotificationTray::Handle DesktopTray::Show(const std::string& title, const std::string& text) {
  if (!bus || !dbus_connection_get_is_connected(bus.get())) Connect();

  const Message call = NewCall("Notify");
  const Handle replacesNone = 0;
  DBusMessageIter arguments;
  dbus_message_iter_init_append(call.get(), &arguments);
  // The appends must keep the order that `Notify` expects: name, replaced handle, icon, title,
  // text, actions, hints, lifetime.
  AppendText(arguments, appName);
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNone);
  AppendText(arguments, iconPath);
  // A title is never read as markup.
  AppendText(arguments, title.empty() ? appName : title);
  // A server that reads markup could take an ampersand for the start of an entity, so it gets
  // escaped text; another would show the escapes literally.
  AppendText(arguments, ReadsMarkup() ? EscapeHtml(text) : text);
  // The action of a click on the notification itself, and no hints.
  AppendList(arguments, "s", {"default", "Play"});
  AppendList(arguments, "{sv}", {});
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &kDesktopsOwnLifetime);

  Handle handle = 0;
  BusError error;
  dbus_message_get_args(AwaitReply(*bus, call).get(), error.Slot(), DBUS_TYPE_UINT32, &handle,
                        DBUS_TYPE_INVALID);
  error.ThrowIfSet();
  return handle;
}

void DesktopTray::Close(Handle handle) {
  if (!bus) return;
  const Message call = NewCall("CloseNotification");
  dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &handle, DBUS_TYPE_INVALID);
  // No reply is requested, so closing a notification that is already gone raises no error here.
  dbus_message_set_no_reply(call.get(), TRUE);
  dbus_connection_send(bus.get(), call.get(), nullptr);
  // Sending only queues the message. The timeout of 0 writes what it can without waiting.
  dbus_connection_read_write(bus.get(), 0);
}

std::vector<NotificationTray::Handle> DesktopTray::TakeClicks() {
  std::vector<Handle> clicks;
  if (!bus) return clicks;
  dbus_connection_read_write(bus.get(), 0);
  // Empties the queue and drops whatever isn't a click.
  while (const Message message{dbus_connection_pop_message(bus.get())}) {
    Handle handle = 0;
    if (dbus_message_is_signal(message.get(), kService, "ActionInvoked") &&
        dbus_message_get_args(message.get(), nullptr, DBUS_TYPE_UINT32, &handle, DBUS_TYPE_INVALID)) {
      clicks.push_back(handle);
    }
  }
  return clicks;
}

void DesktopTray::Connect() {
  BusError error;
  bus.reset(busAddress.empty() ? dbus_bus_get_private(DBUS_BUS_SESSION, error.Slot())
                               : dbus_connection_open_private(busAddress.c_str(), error.Slot()));
  error.ThrowIfSet();
  // libdbus by default ends the process when the session bus goes away. Here the game runs on, and
  // the next `Show` reconnects.
  dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
  // A connection opened by address isn't registered with the bus yet; for the session bus, which
  // already is, this changes nothing.
  dbus_bus_register(bus.get(), error.Slot());
  error.ThrowIfSet();
  // Without an error slot the call doesn't wait for the bus to confirm the rule.
  dbus_bus_add_match(bus.get(), kClickRule, nullptr);
}

bool DesktopTray::ReadsMarkup() {
  const Message reply = AwaitReply(*bus, NewCall("GetCapabilities"));
  char** capabilities = nullptr;
  int count = 0;
  BusError error;
  dbus_message_get_args(reply.get(), error.Slot(), DBUS_TYPE_ARRAY, DBUS_TYPE_STRING, &capabilities, &count,
                        DBUS_TYPE_INVALID);
  error.ThrowIfSet();
  const bool readsMarkup = std::any_of(capabilities, capabilities + count,
                                       [](std::string_view name) { return name == "body-markup"; });
  // Freed only after the search, which reads the names in place.
  dbus_free_string_array(capabilities);
  return readsMarkup;
}

}  // namespace tandrel
