# Turns the figures that bench/run-all.sh collected into the tables of
# bench/README.md: Google Benchmark's CSV (medians), hyperfine's CSV and the
# peak memory lists of /usr/bin/time.
BEGIN { FS = "," }

function us(value, unit) {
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

function ratio(a, b) { return (a == "" || b == "" || b == 0) ? "" : a / b }
function met(ok) { return ok ? "met" : "**not met**" }

function median(list,    n, v, i, j, swap) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) {
            swap = v[j]; v[j] = v[j - 1]; v[j - 1] = swap
        }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}

# Google Benchmark: "name_median",iterations,real_time,cpu_time,unit,...
/^"/ {
    name = $1
    gsub(/"/, "", name)
    if ($9 == "true") { failed[name] = $10; next }
    if (name ~ /_median$/) {
        sub(/_median$/, "", name)
        t[name] = us($3, $5)
    }
    next
}

# hyperfine: command,mean,stddev,median,user,system,min,max (seconds), one
# file per round of equal runs: the rounds are pooled.
FILENAME ~ /startup-/ && $1 != "command" {
    platform = FILENAME
    sub(/.*startup-/, "", platform)
    sub(/-[0-9]+\.csv$/, "", platform)
    rounds_of[platform, $1]++
    sum[platform, $1] += $2 * 1000
    squares[platform, $1] += ($3 * 1000) ^ 2 + ($2 * 1000) ^ 2
    cpu[platform, $1] += ($5 + $6) * 1000
    next
}

# /usr/bin/time: program and maximum resident set in kB, a line per start
FILENAME ~ /peak-/ {
    split($0, f, " ")
    platform = FILENAME
    sub(/.*peak-/, "", platform)
    sub(/\.txt$/, "", platform)
    rss[platform, f[1]] = rss[platform, f[1]] " " f[2]
}

function startRow(platform,    q, fl, r, k, m, who) {
    if (!((platform, "quorrix") in rounds_of)) return
    for (k = 1; k <= 2; k++) {
        who = k == 1 ? "quorrix" : "floor"
        m[who] = sum[platform, who] / rounds_of[platform, who]
        m[who, "sd"] = sqrt(squares[platform, who] / rounds_of[platform, who] - m[who] ^ 2)
        m[who, "cpu"] = cpu[platform, who] / rounds_of[platform, who]
    }
    r = ratio(m["quorrix"], m["floor"])
    printf "| time, %s | %.1f ± %.1f ms | %.1f ± %.1f ms | %.3f | ≤ 1.15 | %s |\n", label[platform],
        m["quorrix"], m["quorrix", "sd"], m["floor"], m["floor", "sd"], r, met(r <= 1.15)
    r = ratio(m["quorrix", "cpu"], m["floor", "cpu"])
    printf "| processor time (user + system), %s | %.1f ms | %.1f ms | %.3f | ≤ 1.15 | %s |\n",
        label[platform], m["quorrix", "cpu"], m["floor", "cpu"], r, met(r <= 1.15)
    q = median(rss[platform, "quorrix"]); fl = median(rss[platform, "floor"]); r = ratio(q, fl)
    printf "| peak memory, %s | %.1f MB | %.1f MB | %.3f | ≤ 1.15 | %s |\n",
        label[platform], q / 1024, fl / 1024, r, met(r <= 1.15)
}

function row(what, figure, floor, goal, ok,    r) {
    r = ratio(t[figure], t[floor])
    printf "| %s | %s | %s | %s | %s | %s |\n", what, shown(t[figure]), shown(t[floor]),
        r == "" ? "" : sprintf("%.2f", r), goal, t[figure] == "" ? "missing" : met(ok)
}

function ratioRow(what, figure, floor, most) {
    row(what, figure, floor, "≤ " most, ratio(t[figure], t[floor]) != "" && ratio(t[figure], t[floor]) <= most)
}

function underRow(what, figure, floor, most) {
    row(what, figure, floor, "< " shown(most), t[figure] != "" && t[figure] < most)
}

END {
    label["offscreen"] = "offscreen"
    label["xcb"] = "Xvfb"
    head = "|---|---|---|---|---|---|"

    print "### Start-up to the first shown window"
    print ""
    printf "hyperfine, %d timed starts of each program in %d rounds (mean ± standard\n", runs, rounds
    printf "deviation); peak memory from `/usr/bin/time`, the median of %d starts of each.\n\n", starts
    print "| figure | Quorrix | floor | ratio | goal | met |"
    print head
    startRow("offscreen")
    startRow("xcb")
    print ""

    printf "### Test files: the largest test (medians of %d repetitions)\n\n", reps
    print "| figure | Quorrix | floor | ratio | goal | met |"
    print head
    ratioRow("read, from memory", "BM_ReadTest", "BM_BareLineLoop", 2)
    ratioRow("read, from disk", "BM_ReadTestFile", "BM_BareLineLoopFile", 2)
    ratioRow("write, to memory", "BM_WriteTest", "BM_BareWriteLoop", 2)
    ratioRow("save, to disk", "BM_WriteTestFile", "BM_BareWriteLoopFile", 2)
    print ""

    printf "### Open Test on 5,000 tests (medians of %d repetitions)\n\n", reps
    print "| figure | Quorrix | floor | ratio | goal | met |"
    print head
    underRow("to the filled list", "BM_OpenTest", "BM_EntryListFloor", 100000)
    underRow("on to the list drawn", "BM_OpenTestDrawn", "BM_EntryListFloor", 100000)
    print ""

    printf "### Marking a question and showing the next (medians of %d repetitions)\n\n", reps
    print "| question, answer | Quorrix | floor | ratio | goal | met |"
    print head
    n = split("DC_right DC_wrong MC_right MC_wrong L_right L_wrong", cases, " ")
    for (i = 1; i <= n; i++)
        underRow(cases[i], "BM_Advance/" cases[i], "BM_AdvanceFloor/" cases[i], 500)
    for (i = 1; i <= n; i++)
        underRow(cases[i] ", drawn", "BM_Advance/" cases[i] "_drawn",
                 "BM_AdvanceFloor/" cases[i] "_drawn", 1000)

    for (name in failed)
        printf "\n%s failed: %s\n", name, failed[name]
}
