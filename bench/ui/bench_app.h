#pragma once
// The benchmark application, shared by the browser bench module and the native benchmark: a keyed
// list of 500 rows, one controlled text field and the usual table of rows (create, update every
// 10th, swap two, remove one, clear). Rows are immutable and shared, as a script framework's row
// objects are, so that a change copies references rather than every label.

#include "framework/vnode.h"

namespace mg::ui::bench {

VNode bench_app();

// The table operations; each changes the table's state, which renders at once.
void create_rows(int count);
void update_every_tenth();
void swap_rows();
void remove_row(int index);
void clear_rows();
// Changes the label of one row of the list of 500: the list renders again and one text is patched.
void change_row(int index);

}  // namespace mg::ui::bench
