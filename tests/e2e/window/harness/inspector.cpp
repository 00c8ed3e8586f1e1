/*
 * Speaks WebKit's remote inspector protocol to the program from the test's own thread. connect
 * finds the page's socket path in the server's HTTP listing, opens a websocket to it and retries
 * until a page target is announced. Every incoming message goes through receive, which records the
 * target id, the answers by id and the console texts. page_command wraps a page command in
 * Target.sendMessageToTarget and waits for its answer, and evaluate is built on it. Callbacks run
 * only while pump_events serves the default main context, and each waiting loop here does that.
 */
#include "inspector.h"

#include <algorithm>
#include <regex>

#include "child_process.h"

namespace mg::test {
namespace {

using Clock = std::chrono::steady_clock;

// Shared between open_socket and its connect callback; `done` is set last, after `attach` has run
// on any socket that came back.
struct Connecting {
  bool done = false;
  SoupWebsocketConnection* socket = nullptr;
  void (*attach)(SoupWebsocketConnection*, gpointer);
  gpointer owner;
};

// The page target announces itself right after the handshake: `attach` connects the handlers
// before the main loop can deliver that first message.
// The socket path of the first page the inspector's listing shows, e.g. "/socket/1/1/WebPage".
std::string listed_page(SoupSession* session, int port) {
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
  SoupMessage* message = soup_message_new("GET", url.c_str());
  // A synchronous GET: any failure, or a listing with no page path, answers an empty string, and
  // only the first match is taken.
  GBytes* body = soup_session_send_and_read(session, message, nullptr, nullptr);
  g_object_unref(message);
  if (body == nullptr) return {};
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(body, &size));
  const std::string listing(data, size);
  g_bytes_unref(body);
  std::smatch path;
  if (!std::regex_search(listing, path, std::regex("/socket/[0-9]+/[0-9]+/WebPage"))) return {};
  return path.str();
}

SoupWebsocketConnection* open_socket(SoupSession* session, int port,
                                     std::chrono::milliseconds timeout,
                                     void (*attach)(SoupWebsocketConnection*, gpointer),
                                     gpointer owner) {
  const std::string page = listed_page(session, port);
  if (page.empty()) return nullptr;
  const std::string url = "ws://127.0.0.1:" + std::to_string(port) + page;
  // `state` lives on this stack frame, so every path below waits for `done` before it returns.
  Connecting state{false, nullptr, attach, owner};
  SoupMessage* message = soup_message_new("GET", url.c_str());
  soup_session_websocket_connect_async(
      session, message, nullptr, nullptr, G_PRIORITY_DEFAULT, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* state = static_cast<Connecting*>(data);
        state->socket =
            soup_session_websocket_connect_finish(SOUP_SESSION(source), result, nullptr);
        if (state->socket != nullptr) state->attach(state->socket, state->owner);
        state->done = true;
      },
      &state);
  g_object_unref(message);
  const auto end = Clock::now() + timeout;
  while (!state.done) {
    if (Clock::now() >= end) {
      // Let the pending attempt finish before `state` goes away.
      soup_session_abort(session);
      while (!state.done) pump_events(std::chrono::milliseconds(10));
      // A socket that arrived after the timeout is disowned: its handlers, connected with `owner`
      // as their data, are removed before it is released.
      if (state.socket != nullptr) {
        g_signal_handlers_disconnect_by_data(state.socket, owner);
        g_object_unref(state.socket);
      }
      return nullptr;
    }
    pump_events(std::chrono::milliseconds(10));
  }
  return state.socket;
}

}  // namespace

Result<std::unique_ptr<Inspector>> Inspector::connect(int port, std::chrono::milliseconds timeout) {
  std::unique_ptr<Inspector> inspector(new Inspector());
  inspector->session_ = soup_session_new();
  const auto end = Clock::now() + timeout;
  // The server may take a while to come up, and may drop a connection made while the web view is
  // still being set up: connect again until the page target shows.
  while (inspector->target_.empty()) {
    if (Clock::now() >= end) {
      return Error{"no page in the remote inspector on port " + std::to_string(port) +
                   "; it said: " + inspector->transcript_};
    }
    // Each attempt starts with no socket and a cleared closed_ flag, so a socket the server
    // dropped during the previous attempt does not end this one.
    inspector->drop_socket();
    inspector->socket_ = open_socket(inspector->session_, port, std::chrono::milliseconds(2000),
                                     &Inspector::attach, inspector.get());
    // An attempt listens for the page for at most 10 s and never beyond the overall timeout. With
    // a 60 s timeout and an attempt starting at 55 s, it gets 5 s. It also stops early when the
    // socket did not open or was closed.
    const auto attempt_end = std::min(end, Clock::now() + std::chrono::seconds(10));
    while (inspector->socket_ != nullptr && inspector->target_.empty() && !inspector->closed_ &&
           Clock::now() < attempt_end) {
      pump_events(std::chrono::milliseconds(10));
    }
    if (inspector->target_.empty()) pump_events(std::chrono::milliseconds(200));
  }
  return inspector;
}

void Inspector::attach(SoupWebsocketConnection* socket, gpointer self) {
  // A limit of 0 lets incoming messages of any size through.
  soup_websocket_connection_set_max_incoming_payload_size(socket, 0);
  // Both handlers take `self` as their data, and that is what drop_socket and open_socket
  // disconnect them by.
  g_signal_connect(socket, "message",
                   G_CALLBACK(+[](SoupWebsocketConnection*, gint, GBytes* bytes, gpointer self) {
                     gsize size = 0;
                     const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
                     static_cast<Inspector*>(self)->receive(std::string(data, size));
                   }),
                   self);
  g_signal_connect(socket, "closed", G_CALLBACK(+[](SoupWebsocketConnection*, gpointer self) {
                     static_cast<Inspector*>(self)->closed_ = true;
                   }),
                   self);
}

void Inspector::drop_socket() {
  if (socket_ != nullptr) {
    // Disconnecting first keeps the close below from reaching receive or setting closed_ on this
    // object.
    g_signal_handlers_disconnect_by_data(socket_, this);
    if (soup_websocket_connection_get_state(socket_) == SOUP_WEBSOCKET_STATE_OPEN) {
      soup_websocket_connection_close(socket_, SOUP_WEBSOCKET_CLOSE_NORMAL, nullptr);
    }
    g_object_unref(socket_);
  }
  socket_ = nullptr;
  closed_ = false;
}

Inspector::~Inspector() {
  drop_socket();
  if (session_ != nullptr) g_object_unref(session_);
}

void Inspector::receive(const std::string& text) {
  // Until the page shows, each message is kept, cut to its first 400 characters, for connect's
  // error text.
  if (target_.empty()) transcript_ += text.substr(0, 400) + "\n";
  // Parsing without exceptions yields a discarded value on bad input, and the object check below
  // rejects that value.
  const nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
  if (!message.is_object()) return;
  const std::string method = message.value("method", "");
  const nlohmann::json& params = message.contains("params") ? message["params"] : nlohmann::json();
  if (method == "Target.targetCreated" && params["targetInfo"].value("type", "") == "page" &&
      !params["targetInfo"].value("isProvisional", false)) {
    target_ = params["targetInfo"].value("targetId", "");
  } else if (method == "Target.didCommitProvisionalTarget") {
    // Keeps the old target if the message names no new one.
    target_ = params.value("newTargetId", target_);
  } else if (method == "Target.dispatchMessageFromTarget") {
    const nlohmann::json inner = nlohmann::json::parse(params.value("message", ""), nullptr, false);
    if (!inner.is_object()) return;
    if (inner.contains("id")) {
      // Answers are filed by the id of the inner command. The reply to the outer command has no
      // method, so it falls through every branch and is not kept.
      answers_[inner["id"].get<int>()] = inner;
    } else if (inner.value("method", "") == "Console.messageAdded") {
      console_.push_back(inner["params"]["message"].value("text", ""));
    }
  }
}

bool Inspector::console_said(const std::string& text, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  // Searches the whole console list on every turn, so a text the page wrote before this call also
  // counts.
  while (std::find(console_.begin(), console_.end(), text) == console_.end()) {
    // A closed connection brings no more messages, so it ends the wait at once.
    if (Clock::now() >= end || closed_) return false;
    pump_events(std::chrono::milliseconds(10));
  }
  return true;
}

Result<nlohmann::json> Inspector::page_command(const std::string& method, nlohmann::json params,
                                               std::chrono::milliseconds timeout) {
  // A program that is ending (writing its core, say) has closed the socket before it is gone.
  if (closed_ || soup_websocket_connection_get_state(socket_) != SOUP_WEBSOCKET_STATE_OPEN) {
    return Error{method + ": the inspector's connection is closed"};
  }
  // The same id goes on the outer and the inner message; receive files the inner answer under it.
  const int id = next_id_++;
  const nlohmann::json inner{{"id", id}, {"method", method}, {"params", std::move(params)}};
  const nlohmann::json outer{{"id", id},
                             {"method", "Target.sendMessageToTarget"},
                             {"params", {{"targetId", target_}, {"message", inner.dump()}}}};
  soup_websocket_connection_send_text(socket_, outer.dump().c_str());
  const auto end = Clock::now() + timeout;
  while (!answers_.contains(id)) {
    if (Clock::now() >= end || closed_) return Error{method + " got no answer"};
    pump_events(std::chrono::milliseconds(10));
  }
  // The answer is taken out of the map, so answers_ holds only the answers not yet collected.
  nlohmann::json answer = std::move(answers_[id]);
  answers_.erase(id);
  if (answer.contains("error")) return Error{method + " failed: " + answer["error"].dump()};
  return answer["result"];
}

// For an expression `x` the page runs Promise.resolve().then(() => (x)), so a plain value and a
// promise both become one promise, and the value it settles to is what comes back.
Result<nlohmann::json> Inspector::evaluate(const std::string& expression,
                                           std::chrono::milliseconds timeout) {
  // WebKit's Runtime.evaluate cannot await: evaluate to a promise, then await its object.
  auto promise =
      page_command("Runtime.evaluate",
                   {{"expression", "Promise.resolve().then(() => (" + expression + "))"}}, timeout);
  if (!promise) return promise;
  if (!(*promise)["result"].contains("objectId")) return Error{"no promise: " + promise->dump()};
  // Each of the two commands gets the whole `timeout`, so one call may wait up to twice that long.
  auto settled = page_command(
      "Runtime.awaitPromise",
      {{"promiseObjectId", (*promise)["result"]["objectId"]}, {"returnByValue", true}}, timeout);
  if (!settled) return settled;
  if (settled->value("wasThrown", false)) return Error{"the page threw: " + settled->dump()};
  const nlohmann::json& result = (*settled)["result"];
  // A result without a value, such as undefined, answers JSON null.
  return result.contains("value") ? result["value"] : nlohmann::json();
}

}  // namespace mg::test
