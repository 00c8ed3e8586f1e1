#pragma once
// Every save_character the page sends goes through here, so that a listing can wait for the
// saves sent before it: the host answers a save once its files are written, and a listing made
// after that answer shows the save.

#include <functional>

#include "src/bridge/invoke.h"
#include "src/library/args.h"

namespace mg::ui {

// Sends save_character with `args`; `done` gets the answer.
void send_save(const SaveArgs& args, std::function<void(const Answer&)> done);

// Runs `next` once every save sent so far has been answered; at once when none is waiting.
void after_sent_saves(std::function<void()> next);

}  // namespace mg::ui
