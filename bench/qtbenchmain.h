// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/assetsinit.h"

#include <QApplication>
#include <QtGlobal>

#include <cstdio>

#include <benchmark/benchmark.h>

// The main of a benchmark that drives the program's windows: one
// application object on Qt's offscreen platform (unless another is asked
// for) with the program's built-in pictures, then Google Benchmark's own
// start.
inline int qtBenchmarkMain(int argc, char** argv) {
    // The offscreen platform says on every showing of a window that it
    // cannot raise it; everything else is still printed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The tick, the cross and the other pictures, as the program has them.
    initQuorrixAssets();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
