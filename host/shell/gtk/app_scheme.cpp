#include "host/shell/gtk/app_scheme.h"

#include <string>

#include "host/shell/shell.h"

namespace mg::host::shell {
namespace {

void finish(WebKitURISchemeRequest* request, int status, const char* reason,
            std::string_view content_type, const void* data, std::size_t size) {
  GBytes* bytes = g_bytes_new(data, size);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  webkit_uri_scheme_response_set_status(response, status, reason);
  const std::string type(content_type);
  webkit_uri_scheme_response_set_content_type(response, type.c_str());
  // The page's Response objects see only these headers: WebAssembly's streaming compilation
  // insists on the Content-Type header, not on the response's MIME type.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", type.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void finish_text(WebKitURISchemeRequest* request, int status, const char* reason,
                 const std::string& text) {
  finish(request, status, reason, "text/plain", text.data(), text.size());
}

void answer(WebKitURISchemeRequest* request, gpointer assets_pointer) {
  const auto& assets = *static_cast<const AssetProvider*>(assets_pointer);
  const char* path = webkit_uri_scheme_request_get_path(request);
  auto found = assets.find(path != nullptr ? path : "");
  if (!found) return finish_text(request, 500, "Internal Server Error", found.error());
  if (!found->has_value()) return finish_text(request, 404, "Not Found", "not found");
  const ServedAsset& asset = **found;
  finish(request, 200, "OK", asset.content_type, asset.bytes.data(), asset.bytes.size());
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const AssetProvider& assets) {
  const std::string scheme(kAppScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer,
                                         const_cast<AssetProvider*>(&assets), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace mg::host::shell
