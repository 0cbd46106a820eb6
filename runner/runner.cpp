// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/runner.h"

#include <QDir>

Runner::Runner(Store& store, MainWindow& window, RandomSource& random, Prompts& prompts,
               const QDir& workFolder)
    : asker_(store, window, random), marker_(store, window, asker_),
      control_(store, window, prompts, workFolder, asker_, marker_) {}
