/*
 * Creates the builder with a fresh invocation key, passing on the generator's error unchanged.
 */
#include "host/start/app_builder.h"

#include "host/bridge/invocation_key.h"

namespace mg::host {

Result<AppBuilder> AppBuilder::with_defaults() {
  Result<std::string> key = make_invocation_key();
  if (!key) return std::move(key).take_error();
  return AppBuilder(std::move(*key));
}

}  // namespace mg::host
