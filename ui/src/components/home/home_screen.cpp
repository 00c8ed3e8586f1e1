// PLACEHOLDER until this screen is built.

#include "src/components/home/home_screen.h"

#include "src/components/placeholder.h"

namespace mg::ui {

VNode HomeScreen() { return placeholder("HomeScreen"); }

}  // namespace mg::ui
