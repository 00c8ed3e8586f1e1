/*
 * Reads one string member of a posted message by turning it into JSON text and decoding that; the
 * property's reference is dropped before returning, so nothing of the context outlives the call.
 */
#include "host/shell/gtk/page_strings.h"

#include "host/shell/gtk/page_text_json.h"

namespace mg::host::shell {

std::optional<PageText> read_page_text(JSCValue* message, const char* name) {
  JSCValue* value = jsc_value_object_get_property(message, name);
  if (value == nullptr) return std::nullopt;
  std::optional<PageText> read;
  if (jsc_value_is_string(value)) {
    char* json = jsc_value_to_json(value, 0);
    if (json != nullptr) read = page_text_from_json(json);
    g_free(json);
  }
  g_object_unref(value);
  return read;
}

}  // namespace mg::host::shell
