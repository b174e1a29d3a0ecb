#pragma once
// What `ktx37ctl show` prints for a decoded table: aligned text for people, a JSON object for
// scripts.

#include <QJsonObject>
#include <QString>

#include "form/table_view.h"
#include "table/fields.h"

namespace ktx37 {

// The layout of the JSON object, written as its "format" key; it grows when keys change meaning.
inline constexpr int kShowJsonFormat = 1;

QJsonObject view_json(const TableView& view);
// One field's value as `show --json` writes it under the field's key.
QJsonValue field_json(const TableView& view, const Field& f);
QString view_text(const TableView& view);

}  // namespace ktx37
