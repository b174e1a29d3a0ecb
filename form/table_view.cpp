/*
 * Runs the programmer window's logic without a screen. WindowRun starts a form; started_window
 * captures its state, and open_table loads that state into a fresh run before the Open. view_of
 * copies what the run then shows, messages included.
 */
#include "form/table_view.h"

namespace ktx37 {

WindowRun::WindowRun() { form_.start(); }

WindowTable started_window() {
  // The run is temporary; only copies of its table, state and frequency text are returned.
  WindowRun run;
  return {run.state().cur_tbl, run.state().freq, run.form().controls().txtFreq.text};
}

TableView view_of(WindowRun& run) {
  TableView view;
  view.table = run.state().cur_tbl;
  view.state = run.state().freq;
  view.pll = run.form().controls().pll;
  view.controls = run.form().controls();
  view.warnings = run.said();
  return view;
}

TableView open_table(const TableFile& file, const WindowTable& before) {
  WindowRun run;
  run.state().cur_tbl = before.table;
  run.state().freq = before.state;
  run.form().freq_text_now(before.freq_text);
  run.form().open(file);
  return view_of(run);
}

}  // namespace ktx37
