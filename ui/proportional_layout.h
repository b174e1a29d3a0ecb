#pragma once
// The proportional layout of the main window: every control is placed and its font sized from
// its layout record and the ratio of the client area to the reference size. Working from the
// records, never from the current geometry, repeated resizing cannot drift.

#include <QSize>
#include <QString>

#include "ui/control_list.h"

namespace ktx37 {

// The design client area of the main window, the reference of the layout.
inline constexpr int kDesignClientWidth = 9510;
inline constexpr int kDesignClientHeight = 7335;

// Drop-down lists ("cbo", and "Combo1") and the "Calculate..." button ("Command1") are not
// stretched in height: their height follows their font.
bool keeps_height(const QString& name);

// Lays out every recorded control for a client area of client_px pixels.
void apply_proportional_layout(const ControlList& controls, QSize client_px, int ref_width_twips, int ref_height_twips);

}  // namespace ktx37
