#pragma once
// picSet3, the page "Music and Tone": the seven alerts with their check boxes, music types,
// flash lengths and music times.

#include <array>

class QComboBox;
class QLineEdit;
class QWidget;

namespace ktx37 {

class ControlList;
struct BoundWidgets;

struct MusicPage {
  QWidget* page = nullptr;  // picSet3
  std::array<QComboBox*, 7> cboMusicType{};
  std::array<QLineEdit*, 10> txtMusicLen{};
};

// Builds the page on the background in its design state and adds its controls to the list.
MusicPage build_music_page(QWidget* background, ControlList& controls, BoundWidgets& bound);

}  // namespace ktx37
