#include "host/bridge/page_bridge.h"

#include <iostream>
#include <string_view>

#include "host/bridge/call_guard.h"
#include "host/bridge/grants.h"
#include "host/json/reader.h"
#include "page_script_sources.h"  // generated from page_scripts/*.js

namespace mg::host {

namespace {

// `function(arguments);` as one statement of its own.
std::string called(std::string_view function, std::string_view arguments) {
  std::string call(function);
  call.append("(").append(arguments).append(");\n");
  return call;
}

// The scripts added at document start to every page of the application's own origin, in this
// order: the host API object, then the opener's and the native dialogs' page scripts, then the
// key counter. The host API and the key counter are functions, called with the shell's way of
// posting to their channels.
std::vector<std::string> page_scripts(const shell::PageChannel& page,
                                      std::string_view invocation_key) {
  // The key is embedded as a JSON string literal, which is also a script string literal.
  const std::string key = nlohmann::json(std::string(invocation_key)).dump();
  return {
      called(page_script_sources::host_api, page.post_function(shell::kHostApiName) + ", " + key),
      std::string(page_script_sources::opener), std::string(page_script_sources::native_dialogs),
      called(page_script_sources::key_count, page.post_function(shell::kKeyCountName))};
}

// Answers the call through the main thread, whichever thread calls it; to be called once.
Responder responder_for(std::unique_ptr<shell::CallReply> reply) {
  std::shared_ptr<shell::CallReply> shared(std::move(reply));
  return [shared](Answer answer) {
    shell::run_on_main_thread([shared, answer = std::move(answer)] {
      // The page's script reads "1" and JSON text as a result, "0" and text as an error.
      shared->fulfil((answer.ok ? "1" : "0") + answer.text);
    });
  };
}

bool is_service_call(std::string_view command) {
  return command.find(':') != std::string_view::npos;
}

}  // namespace

PageBridge::PageBridge(shell::PageChannel& page, BridgeSetup setup)
    : page_(page), setup_(std::move(setup)) {
  for (const std::string& source : page_scripts(page_, setup_.invocation_key)) {
    page_.add_start_script(setup_.origin, source);
  }
  page_.take_calls(this);
}

PageBridge::~PageBridge() { page_.take_calls(nullptr); }

void PageBridge::page_changed() {
  // The page whose calls were kept is gone: nothing waits for them any more.
  dropped_.clear();
  reported_ = false;
}

void PageBridge::report_once(const char* why) {
  if (reported_) return;
  reported_ = true;
  std::cerr << "page call dropped: " << why << '\n';
}

void PageBridge::drop(std::unique_ptr<shell::CallReply> reply, const char* why) {
  report_once(why);
  dropped_.push_back(std::move(reply));
}

void PageBridge::refuse(shell::CallReply& reply, const char* why) {
  report_once(why);
  reply.reject(why);
}

void PageBridge::take_call(std::optional<shell::PostedCall> call,
                           std::unique_ptr<shell::CallReply> reply) {
  if (!is_app_page(page_.current_address(), setup_.origin)) {
    return refuse(*reply, "the page is not of the application's origin");
  }
  if (!call) return drop(std::move(reply), "the message is not a call");
  const shell::PageText& command = call->command;
  const shell::PageText& arguments = call->arguments;
  if (!call->key.well_formed || !invocation_keys_match(call->key.text, setup_.invocation_key)) {
    return drop(std::move(reply), "the invocation key does not match");
  }

  Responder respond = responder_for(std::move(reply));
  // No command name holds an unpaired surrogate; the refusal shows the name mended.
  if (!command.well_formed) return respond({false, command_not_found(command.text)});
  if (!arguments.well_formed) {
    return respond({false, arguments_refusal(command.text, "unpaired surrogate in the text")});
  }
  if (is_service_call(command.text)) {
    auto parsed = json::read(arguments.text);
    if (!parsed) return respond({false, parsed.error()});
    return run_service_call(command.text, *parsed, std::move(respond));
  }
  PageCall page_call{command.text, arguments.text, std::move(respond)};
  if (!command_router(setup_.router, page_call)) {
    page_call.respond({false, command_not_found(page_call.command)});
  }
}

void PageBridge::run_service_call(const std::string& command, const nlohmann::json& arguments,
                                  Responder respond) {
  if (Status allowed = authorize_service_call(command, arguments); !allowed) {
    return respond({false, allowed.error()});
  }
  if (command == "opener:open_url") {
    const Status opened = setup_.opener.open_url(string_argument(arguments, "url"));
    return respond(opened ? Answer{true, "null"} : Answer{false, opened.error()});
  }
  if (command == "dialog:message") {
    setup_.dialogs.show_message(string_argument(arguments, "message"));
    return respond({true, "null"});
  }
  if (command == "dialog:confirm" || command == "dialog:ask") {
    return setup_.dialogs.ask_yes_no(string_argument(arguments, "message"), [respond](bool yes) {
      respond({true, yes ? "true" : "false"});
    });
  }
  respond({false, "\"" + command + "\" is not provided by this host"});
}

}  // namespace mg::host
