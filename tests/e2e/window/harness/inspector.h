#pragma once
// Drives the page in the program's window through WebKit's remote inspector, which the program
// opens when its environment holds WEBKIT_INSPECTOR_HTTP_SERVER (WebKit reads it, not the
// program): no test hook in the program itself.

#include <libsoup/soup.h>

#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/result.h"
#include "local_port.h"

namespace mg::test {

class Inspector {
 public:
  // Connects to the inspector on 127.0.0.1:`port`, retrying until `timeout`, and waits for the
  // page target.
  static Result<std::unique_ptr<Inspector>> connect(int port, std::chrono::milliseconds timeout);
  ~Inspector();

  // The value of a script expression in the page; a promise is awaited.
  Result<nlohmann::json> evaluate(const std::string& expression, std::chrono::milliseconds timeout);

  // Waits until the page has written `text` to its console since the inspector asked for its
  // console's messages (with "Console.enable"), for at most `timeout`: a message the page writes
  // right before it stops answering still comes.
  bool console_said(const std::string& text, std::chrono::milliseconds timeout);

  // Sends one command of the inspector's protocol to the page target and answers its result.
  Result<nlohmann::json> page_command(const std::string& method, nlohmann::json params,
                                      std::chrono::milliseconds timeout);

 private:
  Inspector() = default;
  void receive(const std::string& text);
  static void attach(SoupWebsocketConnection* socket, gpointer self);
  void drop_socket();

  SoupSession* session_ = nullptr;
  SoupWebsocketConnection* socket_ = nullptr;
  bool closed_ = false;
  std::string target_;
  std::string transcript_;  // what the inspector said before it showed the page
  int next_id_ = 1;
  std::map<int, nlohmann::json> answers_;  // inner answers of the page target by id
  std::vector<std::string> console_;       // the texts of the page's console messages
};

}  // namespace mg::test
