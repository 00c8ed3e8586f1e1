#include "framework/hooks.h"

#include <cstdlib>

#include "framework/panic.h"

namespace mg::ui {

namespace detail {
Instance& require_instance() {
  Instance* self = current_instance();
  if (!self) MG_PANIC("a hook was called outside a component's render");
  return *self;
}
}  // namespace detail

void use_document_listener(EventType type, Handler handler) {
  Renderer& renderer = detail::require_instance().renderer;
  Ref<Handler>& latest = use_ref<Handler>();
  latest.current = std::move(handler);
  // The listener reads the slot, which lives until after the clean-up has removed it.
  use_mount_effect([&renderer, &latest, type] {
    const std::uint64_t id = renderer.add_document_listener(type, [&latest](const Event& event) {
      if (latest.current) latest.current(event);
    });
    return [&renderer, id] { renderer.remove_document_listener(id); };
  });
}

}  // namespace mg::ui
