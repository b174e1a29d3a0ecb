#pragma once
// What `ktx37ctl show` prints for a decoded table: aligned text for people, a JSON object for
// scripts.

#include <QJsonObject>
#include <QString>

#include "cli/table_view.h"

namespace ktx37 {

QJsonObject view_json(const TableView& view);
QString view_text(const TableView& view);

}  // namespace ktx37
