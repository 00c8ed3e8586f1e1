// The program entry: it reads no arguments and hands the embedded bundle to the start routine.
#include "host/start/app.h"

int main() { mg::host::run(mg::host::embedded_assets()); }
