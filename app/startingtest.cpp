// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startingtest.h"

#include "app/quorrixapp.h"

#include <fcntl.h>
#include <unistd.h>

bool startingtest::open(QuorrixApp& app, const QByteArray& file) {
    const qsizetype slash = file.lastIndexOf('/');
    // Only the name of a test file in another folder moves the program;
    // anything else ("FOLDER/", "/", "notes.txt") is refused where it is.
    if (slash < 0 || !file.sliced(slash + 1).endsWith(".tst"))
        return app.openFromOutside(file);
    const QByteArray folder = slash == 0 ? QByteArray("/") : file.first(slash);
    // The folder it was started in is held open, so that it is found again
    // whatever its name.
    const int started = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (started < 0)
        return app.openFromOutside(file);
    if (::chdir(folder.constData()) != 0) {
        ::close(started);
        // Refused from where it is, with why: no such folder, or one that
        // cannot be entered.
        return app.openFromOutside(file);
    }
    const bool opened = app.openFromOutside(file.sliced(slash + 1));
    if (!opened) {
        // Should the folder it was started in have been taken away since,
        // the program stays in the test's.
        [[maybe_unused]] const int back = ::fchdir(started);
    }
    ::close(started);
    return opened;
}
