#pragma once
// ktx37ctl shop: init (the shop's tables) and history (a pager's). args[0] is "shop".

#include <QStringList>

namespace ktx37 {

int run_shop_command(const QStringList& args);

}  // namespace ktx37
