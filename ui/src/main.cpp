// The page module's entry.

#include "src/page_start/page_start.h"

int main() { mg::ui::start_page(); }
