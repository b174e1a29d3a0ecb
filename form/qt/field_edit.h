#pragma once
// Changing a table's fields by name, as an operator changes the window's controls: each value
// goes through its control with the window's rules and messages (the band switch, the
// frequency check, the capcode and length boxes, the alert-row rules). Names and values are
// those of `ktx37ctl show --json`, names joined by dots, list entries counted from 1.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "form/table_view.h"

namespace ktx37 {

using FieldValue = std::pair<QString, QJsonValue>;  // "alerts.capcode1.music_type", "Tone 3"

// The value of `set NAME=VALUE`: JSON where it reads as JSON (true, 1234567, "Tone 3"), else
// the text itself (Tone 3).
QJsonValue value_of_text(const QString& text);

// A show --json document (any subset of its keys) as dotted names and values. "warnings" is a
// report, not a field, and is left out.
std::vector<FieldValue> fields_of_document(const QJsonObject& document);

// Sets the values in the order in which the window's controls depend on each other (band,
// spacing, frequency, then the field map's order, which ticks "Vibrate Then Beep" before
// "Vibrate" and "Beep"). A value equal to what the window shows changes nothing. Returns
// "NAME: message" for the first refusal (the window's own message where the window has one);
// nullopt when all were taken. `changed` tells whether the table, band or mutl now differ.
std::optional<QString> set_fields(WindowRun& run, std::vector<FieldValue> values, bool& changed);

}  // namespace ktx37
