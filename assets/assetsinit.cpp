// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/assetsinit.h"

#include <QtGlobal>

// Q_INIT_RESOURCE does not work inside a namespace, so this function stays global.
void initQuorrixAssets() {
    Q_INIT_RESOURCE(quorrix_assets);
    Q_INIT_RESOURCE(quorrix_translations);
}
