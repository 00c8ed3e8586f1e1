/*
 * One page-wide string store, built on the first call.
 */
#include "src/screens/wizard/frame/save_failure.h"

namespace mg::ui {

Store<std::string>& save_failure_store() {
  static Store<std::string> store;
  return store;
}

}  // namespace mg::ui
