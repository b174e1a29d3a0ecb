#include "cli/table_view.h"

#include "synth/freq_entry.h"
#include "table/bands.h"
#include "table/start_table.h"

namespace ktx37 {

namespace {

// The band switch followed by the validation of the band's text, as selecting a band runs them.
// Returns the text that the frequency box shows afterwards.
std::string run_band_switch(Table& tbl, FreqState& state, int band, const std::string& shown,
                            std::vector<std::string>* warnings) {
  const std::string text = switch_band(tbl, state, band, shown);
  const FreqVerdict verdict = validate_frequency(tbl, state, text);
  if (!verdict.message.empty() && warnings) warnings->push_back(verdict.message);
  const PllView view = read_pll(tbl, state, false);
  return view.decodable ? view.freq_text : text;
}
}  // namespace

WindowTable started_window() {
  WindowTable window;
  window.table = start_tbl();
  window.state.combo1_index = 0;   // "5KHz", preset while loading
  window.state.channel_index = 0;  // "1.25KHz"
  window.freq_text = run_band_switch(window.table, window.state, kBand3, kStartFreqText, nullptr);
  return window;
}

TableView open_table(const TableFile& file, const WindowTable& before) {
  TableView view;
  view.table = file.table;
  view.state = before.state;

  // The file's band is selected while loading: no band switch for it.
  const FileBand stored = file_band(file);
  if (stored.band) view.state.band = *stored.band;
  if (stored.mutl) view.state.mutl = *stored.mutl;

  if (const auto detected = detect_band(view.table)) {
    view.state.mutl = detected->mutl;
    // A different band runs the switch in full: its default text replaces the opened frequency.
    if (detected->band != view.state.band)
      run_band_switch(view.table, view.state, detected->band, before.freq_text, &view.warnings);
  }

  set_open_alert_bits(view.table);
  view.pll = read_pll(view.table, view.state, true);
  return view;
}

}  // namespace ktx37
