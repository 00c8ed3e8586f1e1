#include "host/shell/gtk/page_strings.h"

namespace mg::host::shell {

namespace {

std::string utf8_bytes(JSCValue* value) {
  GBytes* bytes = jsc_value_to_string_as_bytes(value);
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  std::string text(data == nullptr ? "" : data, size);
  g_bytes_unref(bytes);
  return text;
}

void clear(JSCValue*& value) {
  if (value != nullptr) g_object_unref(value);
  value = nullptr;
}

}  // namespace

PageStrings::~PageStrings() {
  clear(is_well_formed_);
  clear(to_well_formed_);
  if (context_ != nullptr) g_object_unref(context_);
}

void PageStrings::adopt(JSCContext* context) {
  if (context == context_) return;
  clear(is_well_formed_);
  clear(to_well_formed_);
  if (context_ != nullptr) g_object_unref(context_);
  context_ = JSC_CONTEXT(g_object_ref(context));
  is_well_formed_ = jsc_context_evaluate(context_, "(text) => text.isWellFormed()", -1);
  to_well_formed_ = jsc_context_evaluate(context_, "(text) => text.toWellFormed()", -1);
}

JSCValue* PageStrings::call(JSCValue* function, JSCValue* argument) {
  return jsc_value_function_call(function, JSC_TYPE_VALUE, argument, G_TYPE_NONE);
}

std::optional<PageText> PageStrings::read(JSCValue* message, const char* name) {
  JSCValue* value = jsc_value_object_get_property(message, name);
  if (value == nullptr) return std::nullopt;
  std::optional<PageText> read;
  if (jsc_value_is_string(value)) {
    adopt(jsc_value_get_context(value));
    JSCValue* checked = call(is_well_formed_, value);
    const bool well_formed = jsc_value_to_boolean(checked);
    g_object_unref(checked);
    if (well_formed) {
      read = PageText{utf8_bytes(value), true};
    } else {
      JSCValue* mended = call(to_well_formed_, value);
      read = PageText{utf8_bytes(mended), false};
      g_object_unref(mended);
    }
  }
  g_object_unref(value);
  return read;
}

}  // namespace mg::host::shell
