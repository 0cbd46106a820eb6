#include "runner/runner.h"

#include <QDir>

Runner::Runner(Store& store, Form1& form, RandomSource& random, Prompts& prompts,
               const QDir& workFolder)
    : display_(store, form, random), marker_(store, form, display_),
      control_(store, form, prompts, workFolder, display_, marker_) {}
