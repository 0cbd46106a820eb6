# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the figures that bench/run-all.sh collected into the tables of
# bench/README.md: Google Benchmark's CSV (one file a round), hyperfine's CSV
# (one file a round) and the peak memory lists of /usr/bin/time. A ratio is
# taken in each round, between figures measured side by side, and shown as
# its median and its minimum over the rounds; a goal is judged on the
# median.
BEGIN { FS = "," }

function us(value, unit) {
    gsub(/"/, "", unit)
    if (unit == "ns") return value / 1000
    if (unit == "ms") return value * 1000
    if (unit == "s") return value * 1000000
    return value
}

function shown(t) {
    if (t == "") return "missing"
    if (t >= 1000) return sprintf("%.2f ms", t / 1000)
    if (t >= 100) return sprintf("%.0f µs", t)
    return sprintf("%.1f µs", t)
}

function met(ok) { return ok ? "met" : "**not met**" }

function sorted(list, v,    n, i, j, swap) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) {
            swap = v[j]; v[j] = v[j - 1]; v[j - 1] = swap
        }
    return n
}
function median(list,    v, n) {
    n = sorted(list, v)
    if (n == 0) return ""
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
function least(list,    v, n) {
    n = sorted(list, v)
    return n == 0 ? "" : v[1]
}

# The round of a file: the number before ".csv".
function roundOf(file,    r) {
    r = file
    sub(/\.csv$/, "", r)
    sub(/.*-/, "", r)
    return r
}

# Google Benchmark: "name",iterations,real_time,cpu_time,"unit",...,error_occurred,error_message
/^"/ {
    name = $1
    gsub(/"/, "", name)
    if ($9 == "true") { failed[name] = $10; next }
    r = roundOf(FILENAME)
    t[name, r] = us($3, $5)
    times[name] = times[name] " " t[name, r]
    if (r > nrounds) nrounds = r
    next
}

# hyperfine: command,mean,stddev,median,user,system,min,max (seconds)
FILENAME ~ /startup-/ && $1 != "command" {
    platform = FILENAME
    sub(/.*startup-/, "", platform)
    sub(/-[0-9]+\.csv$/, "", platform)
    r = roundOf(FILENAME)
    st[platform, $1, r] = $2 * 1000
    sc[platform, $1, r] = ($5 + $6) * 1000
    stimes[platform, $1] = stimes[platform, $1] " " $2 * 1000
    ctimes[platform, $1] = ctimes[platform, $1] " " ($5 + $6) * 1000
    if (r > srounds[platform]) srounds[platform] = r
    next
}

# /usr/bin/time: program and maximum resident set in kB, a line per start,
# the three programs in turn.
FILENAME ~ /peak-/ {
    split($0, f, " ")
    platform = FILENAME
    sub(/.*peak-/, "", platform)
    sub(/\.txt$/, "", platform)
    n = ++starts_of[platform, f[1]]
    rss[platform, f[1], n] = f[2]
    rsslist[platform, f[1]] = rsslist[platform, f[1]] " " f[2]
}

# bench_readpeak: shape, reader (floor or read), kB gained, the file's bytes.
FILENAME ~ /readpeak/ {
    split($0, f, " ")
    if (f[4] + 0 <= 0) next
    per = f[3] * 1024 / f[4]
    readper[f[1], f[2]] = readper[f[1], f[2]] " " per
    readkb[f[1], f[2]] = readkb[f[1], f[2]] " " f[3]
    readbytes[f[1]] = f[4]
    next
}

# The per-round ratios of a figure to its floor.
function ratios(figure, floor,    r, list) {
    list = ""
    for (r = 1; r <= nrounds; r++)
        if ((figure, r) in t && (floor, r) in t && t[floor, r] > 0)
            list = list " " t[figure, r] / t[floor, r]
    return list
}

# One row: the figure, its floor, the ratio's median and minimum, the goal.
# kind: "ratio" (the median ratio at most most), "under" (the median time
# under most µs) or "" (no goal on this floor).
function row(what, figure, floor, kind, most,    q, fl, rl, rm, ok, goal) {
    q = median(times[figure]); fl = median(times[floor]); rl = ratios(figure, floor)
    rm = median(rl)
    if (kind == "ratio") { goal = "≤ " most; ok = rm != "" && rm <= most }
    else if (kind == "under") { goal = "< " shown(most); ok = q != "" && q < most }
    else goal = "—"
    printf "| %s | %s | %s | %s | %s | %s | %s |\n", what, shown(q), shown(fl),
        rm == "" ? "" : sprintf("%.2f", rm), rm == "" ? "" : sprintf("%.2f", least(rl)), goal,
        kind == "" ? "" : (q == "" ? "missing" : met(ok))
}

function startRows(platform, floor, floorName, goal,    r, lt, lc, lm, n, k, q, fl) {
    if (!((platform, "quorrix") in stimes)) return
    lt = ""; lc = ""; lm = ""
    for (r = 1; r <= srounds[platform]; r++) {
        lt = lt " " st[platform, "quorrix", r] / st[platform, floor, r]
        lc = lc " " sc[platform, "quorrix", r] / sc[platform, floor, r]
    }
    n = starts_of[platform, "quorrix"]
    for (k = 1; k <= n; k++)
        if ((platform, floor, k) in rss)
            lm = lm " " rss[platform, "quorrix", k] / rss[platform, floor, k]
    startRow("time, " label[platform] ", vs " floorName, median(stimes[platform, "quorrix"]),
        median(stimes[platform, floor]), lt, goal, "ms")
    startRow("processor time, " label[platform] ", vs " floorName,
        median(ctimes[platform, "quorrix"]), median(ctimes[platform, floor]), lc, goal, "ms")
    startRow("peak memory, " label[platform] ", vs " floorName,
        median(rsslist[platform, "quorrix"]) / 1024, median(rsslist[platform, floor]) / 1024, lm,
        goal, "MB")
}

# One row of the read's peak: the memory gained at the peak by the program
# and by the floor (MB), and each over the file's size (median, and least for
# the program); the goal on the program's median.
function readRow(what, shape, goal,    q, fl) {
    if (!((shape, "read") in readper)) return
    q = median(readper[shape, "read"])
    printf "| %s | %.2f MB | %.1f MB | %.1f MB | %.2f | %.2f | %.2f | ≤ %s | %s |\n", what,
        readbytes[shape] / 1048576, median(readkb[shape, "read"]) / 1024,
        median(readkb[shape, "floor"]) / 1024, q, least(readper[shape, "read"]),
        median(readper[shape, "floor"]), goal, met(q <= goal)
}

function startRow(what, q, fl, list, goal, unit,    rm) {
    rm = median(list)
    printf "| %s | %.1f %s | %.1f %s | %.3f | %.3f | %s | %s |\n", what, q, unit, fl, unit, rm,
        least(list), goal == "" ? "—" : "≤ " goal, goal == "" ? "" : met(rm <= goal)
}

END {
    label["offscreen"] = "offscreen"
    label["xcb"] = "Xvfb + openbox"
    label["offscreen-de"] = "offscreen, German"
    label["xcb-de"] = "Xvfb + openbox, German"
    head = "| figure | Quorrix | floor | ratio (median) | ratio (least) | goal | met |"
    line = "|---|---|---|---|---|---|---|"

    print "### Start-up to the first shown window"
    print ""
    printf "hyperfine, %d timed starts of each program in %d rounds (medians of the\n", runs, rounds
    printf "rounds' means); peak memory from `/usr/bin/time`, the median of %d starts of\n", starts
    print "each; ratios per round (per start for memory). The floors: **bare**, an empty"
    print "`QMainWindow` with an empty menu bar and a `QStatusBar`; **menus**, the same"
    print "menus and five panels as the program. German: the program and the menus"
    print "floor started with `--lang de`, each loading the program's German"
    print "translation and Qt's from where the program loads them."
    print ""
    print head
    print line
    startRows("offscreen", "bare", "bare", 1.10)
    startRows("offscreen", "floor", "menus", "")
    startRows("xcb", "bare", "bare", 1.10)
    startRows("xcb", "floor", "menus", "")
    startRows("offscreen-de", "bare", "bare", 1.10)
    startRows("offscreen-de", "floor", "menus", "")
    startRows("xcb-de", "bare", "bare", 1.10)
    startRows("xcb-de", "floor", "menus", "")
    print ""

    printf "### Test files: the largest tests (medians of %d rounds)\n\n", nrounds
    print "Short labels: 1000 labelling questions of 12 labels of 15 characters;"
    print "long labels: the same with labels of 40 characters; direct: 1000 direct"
    print "questions; multiple choice: 1000 questions of 11 wrong choices; 64 MB: the"
    print "largest file the reader takes, long direct questions in ASCII or in"
    print "Windows-1252. Floors: **split**, a bare `memchr` split of the same bytes in"
    print "memory, each line copied out; **read and split**, the same after the file is"
    print "read in one `read`; **getline**, a `std::getline` loop; **lines**, the same"
    print "lines streamed out one by one; **one write**, the whole file in one `write`,"
    print "then `fsync`, `rename` and the folder's `fsync`, in a folder of its own or in"
    print "one of 50,000 tests."
    print ""
    print head
    print line
    ns = split("short labels,long labels,direct,multiple choice", shapes, ",")
    for (i = 1; i <= ns; i++) {
        a = "/" (i - 1)
        row("read, " shapes[i] ", from memory, vs split", "BM_ReadTest" a, "BM_BareSplit" a, "ratio", 2)
        row("read, " shapes[i] ", from memory, vs getline", "BM_ReadTest" a, "BM_BareLineLoop" a, "", 0)
        row("read, " shapes[i] ", from disk, vs read and split", "BM_ReadTestFile" a, "BM_BareReadSplitFile" a, "ratio", 2)
        row("read, " shapes[i] ", from disk, vs getline", "BM_ReadTestFile" a, "BM_BareLineLoopFile" a, "", 0)
        row("write, " shapes[i] ", to memory, vs lines", "BM_WriteTest" a, "BM_BareWriteLoop" a, "", 0)
        row("save, " shapes[i] ", to disk, vs one write", "BM_WriteTestFile" a "/0", "BM_BareSingleWriteFile" a "/0", "ratio", 1.3)
        row("save, " shapes[i] ", in 50,000 tests, vs one write", "BM_WriteTestFile" a "/1", "BM_BareSingleWriteFile" a "/1", "ratio", 1.2)
        row("save, " shapes[i] ", to disk, vs lines", "BM_WriteTestFile" a "/0", "BM_BareWriteLoopFile" a "/0", "", 0)
    }
    row("read, 64 MB ASCII, from disk, vs read and split", "BM_ReadTestFile/4", "BM_BareReadSplitFile/4", "ratio", 2)
    row("read, 64 MB Windows-1252, from disk, vs read and split", "BM_ReadTestFile/5", "BM_BareReadSplitFile/5", "ratio", 3)
    print ""

    print "### Peak memory of reading a test"
    print ""
    printf "`bench_readpeak`, the median of %d reads of each file, each in a process of\n", starts
    print "its own: the resident memory the process gains at its peak while `ReadTest`"
    print "reads the file into an empty store, over the file's size. Floor: the same"
    print "file read whole in one `read`."
    print ""
    print "| figure | file | Quorrix | floor | per MB of file (median) | per MB (least) | floor per MB | goal | met |"
    print "|---|---|---|---|---|---|---|---|---|"
    readRow("1000 direct questions", "direct", 3)
    readRow("64 MB Windows-1252", "windows1252", 1.5)
    print ""

    printf "### Open Test (medians of %d rounds)\n\n", nrounds
    print "Floor: the same `QDir::entryList` of the same folder; for the first showing"
    print "(the window made, shown and drawn in a program started afresh), a later"
    print "showing of the same window."
    print ""
    print head
    print line
    row("5,000 tests, to the filled list", "BM_OpenTest/5000", "BM_EntryListFloor/5000", "", 0)
    row("5,000 tests, on to the list drawn", "BM_OpenTestDrawn/5000", "BM_EntryListFloor/5000", "", 0)
    row("50,000 tests, to the filled list", "BM_OpenTest/50000", "BM_EntryListFloor/50000", "", 0)
    row("50,000 tests, on to the list drawn", "BM_OpenTestDrawn/50000", "BM_EntryListFloor/50000", "under", 100000)
    row("5,000 tests, first showing, vs a later one", "BM_OpenTestFirstDrawn/5000", "BM_OpenTestDrawn/5000", "", 0)
    row("50,000 tests, first showing, vs a later one", "BM_OpenTestFirstDrawn/50000", "BM_OpenTestDrawn/50000", "", 0)
    print ""

    printf "### Marking a question and showing the next (medians of %d rounds)\n\n", nrounds
    print "As a user meets them: Enter on the answer, the event loop until the mark's"
    print "frame is drawn, the advance, the event loop until the next question's frame"
    print "is drawn (each frame to the pass that paints nothing more). Beside them the"
    print "calls alone, and with one paint. Floor: the same widget changes made with"
    print "plain Qt on a main window of the same menus, five status panels, controls and"
    print "big OK label, a mark changing two panels as the program's does."
    print ""
    print head
    print line
    n = split("DC_right DC_wrong MC_right MC_wrong L_right L_wrong", cases, " ")
    for (i = 1; i <= n; i++)
        row(cases[i] ", as a user meets it", "BM_AdvanceAsUser/" cases[i],
            "BM_AdvanceAsUserFloor/" cases[i], "under", cases[i] ~ /^L/ ? 2000 : 1000)
    for (i = 1; i <= n; i++)
        row(cases[i] ", the calls alone", "BM_Advance/" cases[i], "BM_AdvanceFloor/" cases[i], "", 0)
    for (i = 1; i <= n; i++)
        row(cases[i] ", one paint", "BM_Advance/" cases[i] "_drawn",
            "BM_AdvanceFloor/" cases[i] "_drawn", "", 0)

    printf "\n### Long texts (medians of %d rounds)\n\n", nrounds
    print "A text of 2 or 10 million characters in the program's one-line box of 449 by"
    print "19 pixels, each change with the paint it calls for: the text set, End after"
    print "Home, one character typed at the end, the text pasted into the empty box; on"
    print "the test display, the question shown and the right answer revealed. Floor:"
    print "the same with a text of 40 characters."
    print ""
    print head
    print line
    n = split("set:the text set,end:End,type:a character typed,paste:the text pasted," \
        "question:a question shown,rightAnswer:the right answer revealed", steps, ",")
    for (i = 1; i <= n; i++) {
        split(steps[i], step, ":")
        bench = step[1] ~ /^(question|rightAnswer)$/ ? "BM_Display/" : "BM_TextBox/"
        for (size = 1; size <= 2; size++) {
            chars = size == 1 ? "2M" : "10M"
            row(step[2] ", " (size == 1 ? "2" : "10") " million characters",
                bench step[1] "_" chars, bench step[1] "_short", "under", 100000)
        }
    }

    for (name in failed)
        printf "\n%s failed: %s\n", name, failed[name]
}
