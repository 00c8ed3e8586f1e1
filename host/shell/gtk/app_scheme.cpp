#include "host/shell/gtk/app_scheme.h"

#include <string>

#include "host/shell/shell.h"

namespace mg::host::shell {
namespace {

// `bytes` wraps the data without copying: a bundle file's bytes live as long as the provider.
void finish(WebKitURISchemeRequest* request, int status, const char* reason,
            std::string_view content_type, GBytes* bytes) {
  const gsize size = g_bytes_get_size(bytes);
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
}

void finish_text(WebKitURISchemeRequest* request, int status, const char* reason,
                 const std::string& text) {
  GBytes* bytes = g_bytes_new(text.data(), text.size());
  finish(request, status, reason, "text/plain", bytes);
  g_bytes_unref(bytes);
}

void answer(WebKitURISchemeRequest* request, gpointer assets_pointer) {
  const auto& assets = *static_cast<const AssetProvider*>(assets_pointer);
  const char* path = webkit_uri_scheme_request_get_path(request);
  auto found = assets.find(path != nullptr ? path : "");
  if (!found) return finish_text(request, 500, "Internal Server Error", found.error());
  if (!found->has_value()) return finish_text(request, 404, "Not Found", "not found");
  const ServedAsset& asset = **found;
  GBytes* bytes = g_bytes_new_static(asset.bytes.data(), asset.bytes.size());
  finish(request, 200, "OK", asset.content_type, bytes);
  g_bytes_unref(bytes);
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const AssetProvider& assets) {
  // The web process takes far longer to start than the bundle takes to decompress.
  assets.decompress_in_background();
  const std::string scheme(kAppScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer,
                                         const_cast<AssetProvider*>(&assets), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace mg::host::shell
